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
<context>
    <name>Dialogs</name>
    <message>
        <source>No folder for the log: HOME is not set</source>
        <translation>Немає теки для денного журналу: HOME не задано</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Не вдається створити «%1»: %2</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Файл образу</translation>
    </message>
    <message>
        <source>Binarry file</source>
        <translation>Двійковий файл</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Файл образу</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>Файл журналу</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Текстовий файл</translation>
    </message>
    <message>
        <source>Port not open!</source>
        <translation>Порт не відкрито!</translation>
    </message>
    <message>
        <source>Cannot keep the language in &quot;%1&quot;</source>
        <translation>Не вдається зберегти мову в «%1»</translation>
    </message>
    <message>
        <source>%1.

Load this file into the receiver anyway?</source>
        <translation>%1.

Усе одно завантажити цей файл у ресивер?</translation>
    </message>
    <message>
        <source>Do not load</source>
        <translation>Не завантажувати</translation>
    </message>
    <message>
        <source>Load anyway</source>
        <translation>Усе одно завантажити</translation>
    </message>
    <message>
        <source>Cannot keep the dialog&apos;s folder in &quot;%1&quot;</source>
        <translation>Не вдається зберегти теку діалогу в «%1»</translation>
    </message>
</context>
<context>
    <name>LogMenu</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Save log as...</source>
        <translation>Зберегти журнал як...</translation>
    </message>
    <message>
        <source>Open log folder</source>
        <translation>Відкрити теку журналу</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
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
        <translation>У бут</translation>
    </message>
    <message>
        <source>Загрузить ресивер в бут режим</source>
        <translation>Перевести ресивер у бут-режим (запрошення завантажувача)</translation>
    </message>
    <message>
        <source>Load to IRD</source>
        <translation>У ресивер</translation>
    </message>
    <message>
        <source>Загрузить файл в ресивер</source>
        <translation>Завантажити файл у ресивер</translation>
    </message>
    <message>
        <source>ERASE</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Стереть прошивку (бут остается)</source>
        <translation>Стерти прошивку (завантажувач лишається)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Рестарт</translation>
    </message>
    <message>
        <source>Перезагрузить ресивер из бут режима</source>
        <translation>Перезапустити ресивер із бут-режиму</translation>
    </message>
    <message>
        <source>Выбрать СОМ порт</source>
        <translation>Вибрати COM-порт</translation>
    </message>
    <message>
        <source>SVEC Data</source>
        <translation>Для SVEC</translation>
    </message>
    <message>
        <source>Режим загрузки каналов в SVEC</source>
        <translation>Режим завантаження каналів у SVEC</translation>
    </message>
    <message>
        <source>Базовый адресс для записи ключей или каналов в Changhong</source>
        <translation>Базова адреса для запису ключів або каналів у Changhong</translation>
    </message>
    <message>
        <source>CHANGHONG Data</source>
        <translation>Для CHANGHONG</translation>
    </message>
    <message>
        <source>Режим загрузки каналов или ключей в Changhong</source>
        <translation>Режим завантаження каналів або ключів у Changhong</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Файл...</translation>
    </message>
    <message>
        <source>Выбери файл для сохранения</source>
        <translation>Вибрати файл для збереження</translation>
    </message>
    <message>
        <source>Load from IRD</source>
        <translation>З ресивера</translation>
    </message>
    <message>
        <source>Загрузить прошивку или каналы с ресивера</source>
        <translation>Зчитати прошивку або канали з ресивера</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Перервати</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Состояние порта</source>
        <translation>Стан порту</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Aborting operation</source>
        <translation>Переривання операції</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; went away (adapter unplugged?): it opens again when the same adapter is back</source>
        <translation>Порт «%1» зник (адаптер від’єднано?): його буде відкрито знову, коли повернеться той самий адаптер</translation>
    </message>
    <message>
        <source>An adapter came back on another port, &quot;%1&quot;: choosing it opens it</source>
        <translation>Адаптер повернувся на іншому порту, «%1»: виберіть його, щоб відкрити</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is back as the system&apos;s console: it is not opened by itself; choosing it opens it</source>
        <translation>Порт «%1» повернувся як системна консоль: сам він не відкривається; виберіть його, щоб відкрити</translation>
    </message>
    <message>
        <source>The port &quot;%1&quot; is back: open again</source>
        <translation>Порт «%1» повернувся і знову відкритий</translation>
    </message>
    <message>
        <source>Select in reciever menu &quot;Transfer programm&quot;</source>
        <translation>Виберіть у меню ресивера «Transfer programm»</translation>
    </message>
    <message>
        <source>No port opened: %1 is the system&apos;s console, never opened by itself; choosing it opens it</source>
        <translation>Жоден порт не відкрито: %1 — системна консоль, сама вона не відкривається; виберіть її, щоб відкрити</translation>
    </message>
    <message>
        <source>No port opened: %1 are the system&apos;s consoles, never opened by themselves; choosing one opens it</source>
        <translation>Жоден порт не відкрито: %1 — системні консолі, самі вони не відкриваються; виберіть одну, щоб відкрити</translation>
    </message>
    <message>
        <source>Service utility for satellite receivers on a serial port.</source>
        <translation>Сервісна програма для супутникових ресиверів на послідовному порту.</translation>
    </message>
    <message>
        <source>Keep the log and the record of jobs in &lt;dir&gt;.</source>
        <translation>Зберігати денний журнал і журнал робіт у &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Speak &lt;language&gt;: en, ru or uk.</source>
        <translation>Мова &lt;language&gt;: en, ru або uk.</translation>
    </message>
    <message>
        <source>The serial port to open, e.g. /dev/ttyUSB0; further ports are offered in the port selector.</source>
        <translation>Послідовний порт, який відкрити, наприклад /dev/ttyUSB0; решта портів пропонується в списку портів.</translation>
    </message>
    <message>
        <source>The language changes to %1 at the next start</source>
        <translation>Мову буде змінено на «%1» під час наступного запуску</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Drop refused: the window is busy; wait until it is done or abort</source>
        <translation>Файл не прийнято: триває операція; дочекайтеся її кінця або перервіть її</translation>
    </message>
    <message>
        <source>Drop refused: drop one file, the image to load</source>
        <translation>Файли не прийнято: перетягніть один файл — образ для завантаження</translation>
    </message>
    <message>
        <source>Drop refused: &quot;%1&quot; is a folder; drop the image file itself</source>
        <translation>Не прийнято: «%1» — тека; перетягніть сам файл образу</translation>
    </message>
    <message>
        <source>The load was not started: nothing was sent to the receiver</source>
        <translation>Завантаження не розпочато: до ресивера нічого не надіслано</translation>
    </message>
    <message>
        <source>Loading it anyway, as the operator chose</source>
        <translation>Файл завантажується попри попередження: так вирішив оператор</translation>
    </message>
</context>
</TS>
