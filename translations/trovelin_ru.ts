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
<context>
    <name>Dialogs</name>
    <message>
        <source>No folder for the log: HOME is not set</source>
        <translation>Нет папки для дневного журнала: HOME не задан</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать «%1»: %2</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Файл образа</translation>
    </message>
    <message>
        <source>Binarry file</source>
        <translation>Двоичный файл</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Файл образа</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>Файл журнала</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Текстовый файл</translation>
    </message>
    <message>
        <source>Port not open!</source>
        <translation>Порт не открыт!</translation>
    </message>
    <message>
        <source>Cannot keep the language in &quot;%1&quot;</source>
        <translation>Не удаётся сохранить язык в «%1»</translation>
    </message>
    <message>
        <source>%1.

Load this file into the receiver anyway?</source>
        <translation>%1.

Всё равно загрузить этот файл в ресивер?</translation>
    </message>
    <message>
        <source>Do not load</source>
        <translation>Не загружать</translation>
    </message>
    <message>
        <source>Load anyway</source>
        <translation>Всё равно загрузить</translation>
    </message>
    <message>
        <source>Cannot keep the dialog&apos;s folder in &quot;%1&quot;</source>
        <translation>Не удаётся сохранить папку диалога в «%1»</translation>
    </message>
</context>
<context>
    <name>LogMenu</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Save log as...</source>
        <translation>Сохранить журнал как...</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>Открыть папку журнала</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Init boot</source>
        <translation>В бут</translation>
    </message>
    <message>
        <source>Загрузить ресивер в бут режим</source>
        <translation>Перевести ресивер в бут-режим (приглашение загрузчика)</translation>
    </message>
    <message>
        <source>Load to IRD</source>
        <translation>В ресивер</translation>
    </message>
    <message>
        <source>Загрузить файл в ресивер</source>
        <translation>Загрузить файл в ресивер</translation>
    </message>
    <message>
        <source>ERASE</source>
        <translation>Снести</translation>
    </message>
    <message>
        <source>Стереть прошивку (бут остается)</source>
        <translation>Стереть прошивку (загрузчик остаётся)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Рестарт</translation>
    </message>
    <message>
        <source>Перезагрузить ресивер из бут режима</source>
        <translation>Перезапустить ресивер из бут-режима</translation>
    </message>
    <message>
        <source>Выбрать СОМ порт</source>
        <translation>Выбрать COM-порт</translation>
    </message>
    <message>
        <source>SVEC Data</source>
        <translation>Для SVEC</translation>
    </message>
    <message>
        <source>Режим загрузки каналов в SVEC</source>
        <translation>Режим загрузки каналов в SVEC</translation>
    </message>
    <message>
        <source>Базовый адресс для записи ключей или каналов в Changhong</source>
        <translation>Базовый адрес для записи ключей или каналов в Changhong</translation>
    </message>
    <message>
        <source>CHANGHONG Data</source>
        <translation>Для CHANGHONG</translation>
    </message>
    <message>
        <source>Режим загрузки каналов или ключей в Changhong</source>
        <translation>Режим загрузки каналов или ключей в Changhong</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Файл...</translation>
    </message>
    <message>
        <source>Выбери файл для сохранения</source>
        <translation>Выбрать файл для сохранения</translation>
    </message>
    <message>
        <source>Load from IRD</source>
        <translation>Из ресивера</translation>
    </message>
    <message>
        <source>Загрузить прошивку или каналы с ресивера</source>
        <translation>Прочитать прошивку или каналы из ресивера</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Состояние порта</source>
        <translation>Состояние порта</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Aborting operation</source>
        <translation>Прерывание операции</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; went away (adapter unplugged?): it opens again when the same adapter is back</source>
        <translation>Порт «%1» пропал (адаптер отключён?): он откроется снова, когда вернётся тот же адаптер</translation>
    </message>
    <message>
        <source>An adapter came back on another port, &quot;%1&quot;: choosing it opens it</source>
        <translation>Адаптер вернулся на другом порту, «%1»: выберите его, чтобы открыть</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is back as the system&apos;s console: it is not opened by itself; choosing it opens it</source>
        <translation>Порт «%1» вернулся как системная консоль: сам он не открывается; выберите его, чтобы открыть</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is back: open again</source>
        <translation>Порт «%1» вернулся и снова открыт</translation>
    </message>
    <message>
        <source>Select in reciever menu &quot;Transfer programm&quot;</source>
        <translation>Выберите в меню ресивера «Transfer programm»</translation>
    </message>
    <message>
        <source>No port opened: %1 is the system&apos;s console, never opened by itself; choosing it opens it</source>
        <translation>Ни один порт не открыт: %1 — системная консоль, сама она не открывается; выберите её, чтобы открыть</translation>
    </message>
    <message>
        <source>No port opened: %1 are the system&apos;s consoles, never opened by themselves; choosing one opens it</source>
        <translation>Ни один порт не открыт: %1 — системные консоли, сами они не открываются; выберите одну, чтобы открыть</translation>
    </message>
    <message>
        <source>Service utility for satellite receivers on a serial port.</source>
        <translation>Сервисная программа для спутниковых ресиверов на последовательном порту.</translation>
    </message>
    <message>
        <source>Keep the log and the record of jobs in &lt;dir&gt;.</source>
        <translation>Хранить дневной журнал и журнал работ в &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;: en, ru or uk.</source>
        <translation>Язык &lt;language&gt;: en, ru или uk.</translation>
    </message>
    <message>
        <source>The serial port to open, e.g. /dev/ttyUSB0; further ports are offered in the port selector.</source>
        <translation>Последовательный порт, который открыть, например /dev/ttyUSB0; остальные порты предлагаются в списке портов.</translation>
    </message>
    <message>
        <source>The language changes to %1 at the next start</source>
        <translation>Язык сменится на «%1» при следующем запуске</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Drop refused: the window is busy; wait until it is done or abort</source>
        <translation>Файл не принят: идёт операция; дождитесь её конца или прервите её</translation>
    </message>
    <message>
        <source>Drop refused: drop one file, the image to load</source>
        <translation>Файлы не приняты: перетащите один файл — образ для загрузки</translation>
    </message>
    <message>
        <source>Drop refused: &quot;%1&quot; is a folder; drop the image file itself</source>
        <translation>Не принято: «%1» — папка; перетащите сам файл образа</translation>
    </message>
    <message>
        <source>The load was not started: nothing was sent to the receiver</source>
        <translation>Загрузка не начата: в ресивер ничего не отправлено</translation>
    </message>
    <message>
        <source>Loading it anyway, as the operator chose</source>
        <translation>Файл загружается несмотря на предупреждение: так решил оператор</translation>
    </message>
</context>
</TS>
