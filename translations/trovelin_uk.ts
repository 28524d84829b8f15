<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ImageCheck</name>
    <message>
        <source>&quot;%1&quot; is a ZIP archive: unpack it and choose the image inside</source>
        <translation>«%1» — це ZIP-архів: розпакуйте його й виберіть образ усередині</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an empty ZIP archive: it holds no image; download the firmware again</source>
        <translation>«%1» — порожній ZIP-архів: образу в ньому немає; скачайте прошивку ще раз</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the first part of a split ZIP archive: put the parts together, unpack them and choose the image inside</source>
        <translation>«%1» — перша частина багатотомного ZIP-архіву: зберіть усі частини, розпакуйте й виберіть образ усередині</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a RAR archive: unpack it and choose the image inside</source>
        <translation>«%1» — це RAR-архів: розпакуйте його й виберіть образ усередині</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a 7-Zip archive: unpack it and choose the image inside</source>
        <translation>«%1» — це архів 7-Zip: розпакуйте його й виберіть образ усередині</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with gzip: unpack it and choose the image inside</source>
        <translation>«%1» стиснуто gzip: розпакуйте його й виберіть образ усередині</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with xz: unpack it and choose the image inside</source>
        <translation>«%1» стиснуто xz: розпакуйте його й виберіть образ усередині</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed with bzip2: unpack it and choose the image inside</source>
        <translation>«%1» стиснуто bzip2: розпакуйте його й виберіть образ усередині</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a web page, not an image: the browser saved the page instead of the file; download the image itself</source>
        <translation>«%1» — вебсторінка, а не образ: браузер зберіг сторінку замість файлу; скачайте сам образ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an XML document, not an image: choose the image file itself</source>
        <translation>«%1» — XML-документ, а не образ: виберіть сам файл образу</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a PDF document, not an image: choose the image file itself</source>
        <translation>«%1» — PDF-документ, а не образ: виберіть сам файл образу</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a Windows program, not an image: if it unpacks the firmware, run it and choose the image it gives</source>
        <translation>«%1» — програма для Windows, а не образ: якщо вона розпаковує прошивку, запустіть її й виберіть образ, який вона дасть</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a Linux program, not an image: choose the image file itself</source>
        <translation>«%1» — програма для Linux, а не образ: виберіть сам файл образу</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty: there is nothing to load</source>
        <translation>«%1» порожній: завантажувати нічого</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; is too large to load: %n byte(s), at most 4 GiB - 1</source>
        <translation>
            <numerusform>«%1» завеликий для завантаження: %n байт, допустимо не більше 4 ГіБ - 1</numerusform>
            <numerusform>«%1» завеликий для завантаження: %n байти, допустимо не більше 4 ГіБ - 1</numerusform>
            <numerusform>«%1» завеликий для завантаження: %n байтів, допустимо не більше 4 ГіБ - 1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageHistory</name>
    <message>
        <source>ok</source>
        <translation>успішно</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>aborted</source>
        <translation>перервано</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a SHA-256 (64 hexadecimal digits) nor a file</source>
        <translation>«%1» — не SHA-256 (64 шістнадцяткові цифри) і не файл</translation>
    </message>
    <message>
        <source>not loaded before</source>
        <translation>раніше не завантажувався</translation>
    </message>
    <message>
        <source>a load of this image failed on %1</source>
        <translation>завантаження цього образу %1 не вдалося</translation>
    </message>
    <message>
        <source>a load of this image failed on %1: %2</source>
        <translation>завантаження цього образу %1 не вдалося: %2</translation>
    </message>
    <message numerus="yes">
        <source>loaded %n time(s) before, last on %1 into %2: %3</source>
        <translation>
            <numerusform>завантажувався раніше %n раз, востаннє %1 через %2: %3</numerusform>
            <numerusform>завантажувався раніше %n рази, востаннє %1 через %2: %3</numerusform>
            <numerusform>завантажувався раніше %n разів, востаннє %1 через %2: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>the same image as %1, loaded on %2</source>
        <translation>той самий образ, що й «%1», завантажений %2</translation>
    </message>
    <message>
        <source>the same image as %1, received on %2</source>
        <translation>той самий образ, що й «%1», зчитаний %2</translation>
    </message>
    <message>
        <source>an image the record of jobs does not know: no load or receive of it is recorded</source>
        <translation>цього образу немає в журналі робіт: жодного його завантаження чи зчитування не записано</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message numerus="yes">
        <source>&quot;%1&quot;: %n byte(s), SHA-256 %2</source>
        <translation>
            <numerusform>«%1»: %n байт, SHA-256 %2</numerusform>
            <numerusform>«%1»: %n байти, SHA-256 %2</numerusform>
            <numerusform>«%1»: %n байтів, SHA-256 %2</numerusform>
        </translation>
    </message>
</context>
</TS>
