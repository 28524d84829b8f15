<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ImageCheck</name>
    <message>
        <source>&quot;%1&quot; is a ZIP archive: unpack it and choose the image inside</source>
        <translation>«%1» — это ZIP-архив: распакуйте его и выберите образ внутри</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an empty ZIP archive: it holds no image; download the firmware again</source>
        <translation>«%1» — пустой ZIP-архив: образа в нём нет; скачайте прошивку заново</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the first part of a split ZIP archive: put the parts together, unpack them and choose the image inside</source>
        <translation>«%1» — первая часть многотомного ZIP-архива: соберите все части, распакуйте и выберите образ внутри</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a RAR archive: unpack it and choose the image inside</source>
        <translation>«%1» — это RAR-архив: распакуйте его и выберите образ внутри</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a 7-Zip archive: unpack it and choose the image inside</source>
        <translation>«%1» — это архив 7-Zip: распакуйте его и выберите образ внутри</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip: unpack it and choose the image inside</source>
        <translation>«%1» сжат gzip: распакуйте его и выберите образ внутри</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with xz: unpack it and choose the image inside</source>
        <translation>«%1» сжат xz: распакуйте его и выберите образ внутри</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with bzip2: unpack it and choose the image inside</source>
        <translation>«%1» сжат bzip2: распакуйте его и выберите образ внутри</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a web page, not an image: the browser saved the page instead of the file; download the image itself</source>
        <translation>«%1» — веб-страница, а не образ: браузер сохранил страницу вместо файла; скачайте сам образ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an XML document, not an image: choose the image file itself</source>
        <translation>«%1» — XML-документ, а не образ: выберите сам файл образа</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a PDF document, not an image: choose the image file itself</source>
        <translation>«%1» — PDF-документ, а не образ: выберите сам файл образа</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a Windows program, not an image: if it unpacks the firmware, run it and choose the image it gives</source>
        <translation>«%1» — программа для Windows, а не образ: если она распаковывает прошивку, запустите её и выберите образ, который она даст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a Linux program, not an image: choose the image file itself</source>
        <translation>«%1» — программа для Linux, а не образ: выберите сам файл образа</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: there is nothing to load</source>
        <translation>«%1» пуст: загружать нечего</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is too large to load: %n byte(s), at most 4 GiB - 1</source>
        <translation>
            <numerusform>«%1» слишком велик для загрузки: %n байт, допустимо не более 4 ГиБ - 1</numerusform>
            <numerusform>«%1» слишком велик для загрузки: %n байта, допустимо не более 4 ГиБ - 1</numerusform>
            <numerusform>«%1» слишком велик для загрузки: %n байт, допустимо не более 4 ГиБ - 1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageHistory</name>
    <message>
        <source>ok</source>
        <translation>успешно</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>прервано</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a SHA-256 (64 hexadecimal digits) nor a file</source>
        <translation>«%1» — не SHA-256 (64 шестнадцатеричные цифры) и не файл</translation>
    </message>
    <message>
        <source>not loaded before</source>
        <translation>раньше не загружался</translation>
    </message>
    <message>
        <source>a load of this image failed on %1</source>
        <translation>загрузка этого образа %1 не удалась</translation>
    </message>
    <message>
        <source>a load of this image failed on %1: %2</source>
        <translation>загрузка этого образа %1 не удалась: %2</translation>
    </message>
    <message numerus="yes">
        <source>loaded %n time(s) before, last on %1 into %2: %3</source>
        <translation>
            <numerusform>загружался раньше %n раз, последний — %1 через %2: %3</numerusform>
            <numerusform>загружался раньше %n раза, последний — %1 через %2: %3</numerusform>
            <numerusform>загружался раньше %n раз, последний — %1 через %2: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>the same image as %1, loaded on %2</source>
        <translation>тот же образ, что и «%1», загруженный %2</translation>
    </message>
    <message>
        <source>the same image as %1, received on %2</source>
        <translation>тот же образ, что и «%1», считанный %2</translation>
    </message>
    <message>
        <source>an image the record of jobs does not know: no load or receive of it is recorded</source>
        <translation>этого образа нет в журнале работ: ни загрузок, ни чтений его не записано</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message numerus="yes">
        <source>&quot;%1&quot;: %n byte(s), SHA-256 %2</source>
        <translation>
            <numerusform>«%1»: %n байт, SHA-256 %2</numerusform>
            <numerusform>«%1»: %n байта, SHA-256 %2</numerusform>
            <numerusform>«%1»: %n байт, SHA-256 %2</numerusform>
        </translation>
    </message>
</context>
</TS>
