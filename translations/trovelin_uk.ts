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
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <translation>не вдається відкрити «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write to &quot;%1&quot;: %2</source>
        <translation>не вдається записати в «%1»: %2</translation>
    </message>
    <message>
        <source>Language: %1 (%2)</source>
        <translation>Мова: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;: %2</source>
        <translation>не вдається створити «%1»: %2</translation>
    </message>
    <message>
        <source>no folder for them (%1)</source>
        <translation>для них немає теки (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries were dropped here: the disk was behind</source>
        <translation>
            <numerusform>Тут пропущено %n запис: диск не встигав</numerusform>
            <numerusform>Тут пропущено %n записи: диск не встигав</numerusform>
            <numerusform>Тут пропущено %n записів: диск не встигав</numerusform>
        </translation>
    </message>
    <message>
        <source>The log file and the record of jobs are not kept: %1</source>
        <translation>Денний журнал і журнал робіт не ведуться: %1</translation>
    </message>
    <message numerus="yes">
        <source>The log file and the record of jobs are not finished: the disk did not answer, %n entries are not written</source>
        <translation>
            <numerusform>Денний журнал і журнал робіт не дописано: диск не відповів, %n запис не записано</numerusform>
            <numerusform>Денний журнал і журнал робіт не дописано: диск не відповів, %n записи не записано</numerusform>
            <numerusform>Денний журнал і журнал робіт не дописано: диск не відповів, %n записів не записано</numerusform>
        </translation>
    </message>
    <message>
        <source>The log file and the record of jobs are behind: the disk does not keep up, and entries are dropped until it does</source>
        <translation>Денний журнал і журнал робіт відстають: диск не встигає, записи пропускаються, доки він не наздожене</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has other columns than this version of Trovelin writes: the jobs are recorded under its columns</source>
        <translation>У «%1» інші стовпці, ніж пише ця версія Trovelin: роботи записуються під його стовпцями</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has other columns than this version of Trovelin writes: the jobs are recorded in &quot;%2&quot; beside it</source>
        <translation>У «%1» інші стовпці, ніж пише ця версія Trovelin: роботи записуються в «%2» поруч із ним</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and the files beside it up to &quot;%2&quot; all have other columns than this version of Trovelin writes</source>
        <translation>У «%1» і файлів поруч із ним до «%2» інші стовпці, ніж пише ця версія Trovelin</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; for its SHA-256: %2</source>
        <translation>не вдається прочитати «%1» для SHA-256: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; for its SHA-256</source>
        <translation>не вдається прочитати «%1» для SHA-256</translation>
    </message>
    <message>
        <source>the system&apos;s SHA-256 failed for &quot;%1&quot;</source>
        <translation>системний SHA-256 не спрацював для «%1»</translation>
    </message>
    <message>
        <source>neither HOME nor TROVELIN_STATE_DIR is set</source>
        <translation>не задано ні HOME, ні TROVELIN_STATE_DIR</translation>
    </message>
    <message>
        <source>neither LOCALAPPDATA nor TROVELIN_STATE_DIR is set</source>
        <translation>не задано ні LOCALAPPDATA, ні TROVELIN_STATE_DIR</translation>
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
        <source>&quot;%1&quot; is too large to load: %2 bytes, at most 4 GiB - 1</source>
        <translation>Файл «%1» завеликий для завантаження (%2 Б), межа — 4 ГіБ − 1</translation>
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
</context>
<context>
    <name>Console</name>
    <message>
        <source>PowerOn IRD</source>
        <translation>Увімкніть ресивер</translation>
    </message>
    <message>
        <source>Waiting 10sec to connect</source>
        <translation>Очікування зв’язку 10 с</translation>
    </message>
    <message>
        <source>Connect OK :)</source>
        <translation>Зв’язок є :)</translation>
    </message>
    <message>
        <source>Not Connect or TimeOut :(</source>
        <translation>Немає зв’язку або тайм-аут :(</translation>
    </message>
    <message>
        <source>Wait max %1s..</source>
        <translation>Очікування не більше %1 с..</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Стерто</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Restarting..</source>
        <translation>Перезапуск..</translation>
    </message>
</context>
<context>
    <name>Port</name>
    <message>
        <source>Com timeout not set!</source>
        <translation>Тайм-аут порту не встановлено!</translation>
    </message>
    <message>
        <source>a program (process %1)</source>
        <translation>програма (процес %1)</translation>
    </message>
    <message>
        <source>%1 (process %2), the modem manager</source>
        <translation>%1 (процес %2), диспетчер модемів</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (процес %2)</translation>
    </message>
    <message>
        <source>if no program is using the port, remove its left-over lock: %1</source>
        <translation>якщо порт не зайнятий жодною програмою, видаліть залишене блокування: %1</translation>
    </message>
    <message>
        <source>being taken by another program (its lock %1 names no process yet); try again in a few seconds</source>
        <translation>його займає інша програма (блокування %1 ще не називає процес); повторіть за кілька секунд</translation>
    </message>
    <message>
        <source>already open in this program</source>
        <translation>вже відкритий у цій програмі</translation>
    </message>
    <message>
        <source>in use by another program (process %1); %2</source>
        <translation>зайнятий іншою програмою (процес %1); %2</translation>
    </message>
    <message>
        <source>in use by another program (process %1, %2); %3</source>
        <translation>зайнятий іншою програмою (процес %1, %2); %3</translation>
    </message>
    <message>
        <source>in use by another program (it keeps %1 locked)</source>
        <translation>зайнятий іншою програмою (вона тримає %1 заблокованим)</translation>
    </message>
    <message>
        <source>its lock %1 cannot be read (%2); %3</source>
        <translation>його блокування %1 не вдається прочитати (%2); %3</translation>
    </message>
    <message>
        <source>its lock %1 is no lock file; %2</source>
        <translation>його блокування %1 — не файл блокування; %2</translation>
    </message>
    <message>
        <source>its lock %1 keeps changing (programs keep taking and dropping the port)</source>
        <translation>його блокування %1 весь час змінюється (програми то займають, то звільняють порт)</translation>
    </message>
    <message>
        <source>Cannot open port &quot;%1&quot;: %2</source>
        <translation>Не вдається відкрити порт «%1»: %2</translation>
    </message>
    <message>
        <source>%1 (your user needs to be in the %2 group: sudo usermod -aG %2 $USER, then log in again)</source>
        <translation>%1 (ваш користувач має бути в групі %2: sudo usermod -aG %2 $USER, потім увійдіть знову)</translation>
    </message>
    <message>
        <source>no port name given</source>
        <translation>не вказано ім’я порту</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>зайнятий: %1</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>зайнятий іншою програмою</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>це не послідовний порт</translation>
    </message>
    <message>
        <source>line settings refused: %1</source>
        <translation>параметри лінії не прийнято: %1</translation>
    </message>
    <message>
        <source>modem lines refused: %1</source>
        <translation>лінії модему не прийнято: %1</translation>
    </message>
    <message>
        <source>no such port (the Device Manager lists the ports under &quot;Ports (COM &amp; LPT)&quot;)</source>
        <translation>немає такого порту (Диспетчер пристроїв показує порти в розділі «Порти (COM і LPT)»)</translation>
    </message>
    <message>
        <source>queue sizes refused: %1</source>
        <translation>розміри черг не прийнято: %1</translation>
    </message>
    <message>
        <source>time-outs refused: %1</source>
        <translation>тайм-аути не прийнято: %1</translation>
    </message>
    <message>
        <source>event mask refused: %1</source>
        <translation>маску подій не прийнято: %1</translation>
    </message>
    <message>
        <source>Error write to com port</source>
        <translation>Помилка запису в порт</translation>
    </message>
    <message>
        <source>ReadFailed</source>
        <translation>Помилка читання з порту</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Error get com port list</source>
        <translation>Не вдається отримати список портів</translation>
    </message>
    <message>
        <source>libudev cannot start</source>
        <translation>libudev не запускається</translation>
    </message>
    <message>
        <source>the system gives no device events here</source>
        <translation>система тут не повідомляє про події пристроїв</translation>
    </message>
    <message>
        <source>the port list is not followed: %1</source>
        <translation>список портів не відстежується: %1</translation>
    </message>
    <message>
        <source>Windows refused its device notifications</source>
        <translation>Windows відмовила в сповіщеннях про пристрої</translation>
    </message>
</context>
<context>
    <name>Receive</name>
    <message>
        <source>No line from the source receiver within %1 s; transfer stopped</source>
        <translation>Немає рядка від ресивера-джерела за %1 с; передачу зупинено</translation>
    </message>
    <message>
        <source>Load command not understood: &quot;%1&quot;</source>
        <translation>Команду завантаження не зрозуміло: «%1»</translation>
    </message>
    <message>
        <source>Ack Connect</source>
        <translation>Зв’язок підтверджено</translation>
    </message>
    <message>
        <source>Ack IDENT</source>
        <translation>IDENT підтверджено</translation>
    </message>
    <message>
        <source>Ack Version</source>
        <translation>Версію підтверджено</translation>
    </message>
    <message>
        <source>Ack Tranfer SVEC mode: %1</source>
        <translation>Передачу в режимі SVEC підтверджено: %1</translation>
    </message>
    <message>
        <source>Ack Tranfer CHANGHONG mode: %1</source>
        <translation>Передачу в режимі CHANGHONG підтверджено: %1</translation>
    </message>
    <message>
        <source>The source receiver cancelled the transfer (CAN CAN)</source>
        <translation>Ресивер-джерело скасував передачу (CAN CAN)</translation>
    </message>
    <message>
        <source>No byte from the source for %1 s; transfer stopped</source>
        <translation>Жодного байта від джерела за %1 с; передачу зупинено</translation>
    </message>
    <message>
        <source>The line did not go quiet for %1 s; transfer stopped</source>
        <translation>Лінія не затихла за %1 с; передачу зупинено</translation>
    </message>
    <message>
        <source>No good block %1 after %2 attempts; transfer stopped</source>
        <translation>Блок %1 не прийнято за %2 спроб; передачу зупинено</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;, left by a receive that never finished</source>
        <translation>Видалено «%1», що лишився від незавершеного зчитування</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>Retrie</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Block %1 came again; acknowledged, not stored twice</source>
        <translation>Блок %1 надійшов повторно; підтверджено, двічі не записано</translation>
    </message>
    <message>
        <source>Block number %1 came where %2 was expected; transfer stopped</source>
        <translation>Надійшов блок %1 замість %2; передачу зупинено</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Read aborted</source>
        <translation>Зчитування перервано</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is left unchanged</source>
        <translation>Файл «%1» не змінено</translation>
    </message>
    <message>
        <source>&quot;%1&quot; got only part of the image</source>
        <translation>У «%1» записано лише частину образу</translation>
    </message>
    <message>
        <source>The whole image is kept as &quot;%1&quot;</source>
        <translation>Увесь образ збережено як «%1»</translation>
    </message>
    <message>
        <source>Cannot receive into &quot;%1&quot;: %2; nothing is stored</source>
        <translation>Не вдається зчитати в «%1»: %2; нічого не збережено</translation>
    </message>
    <message>
        <source>%1; nothing is stored</source>
        <translation>%1; нічого не збережено</translation>
    </message>
    <message>
        <source>Cannot receive into &quot;%1&quot;: it is a folder; nothing is stored</source>
        <translation>Не вдається зчитати в «%1»: це тека; нічого не збережено</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не вдається записати «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Не вдається замінити «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder of &quot;%1&quot;: %2; nothing is stored</source>
        <translation>Не вдається створити файл у теці «%1»: %2; нічого не збережено</translation>
    </message>
    <message>
        <source>something other than a file is there now</source>
        <translation>тепер там не файл</translation>
    </message>
    <message>
        <source>Cannot put the received image in place as &quot;%1&quot;: %2</source>
        <translation>Не вдається поставити зчитаний образ на місце «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>Не вдається видалити «%1»: %2</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>це сокет</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>він лише для читання</translation>
    </message>
    <message>
        <source>it belongs to another user, in a folder where only a file&apos;s owner may replace it</source>
        <translation>він належить іншому користувачеві, а в цій теці файл може замінити лише його власник</translation>
    </message>
    <message>
        <source>%1 (another program has it open)</source>
        <translation>%1 (його відкрито іншою програмою)</translation>
    </message>
    <message>
        <source>%1 (another program may have it open)</source>
        <translation>%1 (можливо, його відкрито іншою програмою)</translation>
    </message>
</context>
<context>
    <name>Send</name>
    <message>
        <source>No start request from the boot loader within %1 s; transfer stopped</source>
        <translation>Немає запиту на старт від завантажувача за %1 с; передачу зупинено</translation>
    </message>
    <message>
        <source>No answer to block %1 for %2 s; transfer stopped</source>
        <translation>Немає відповіді на блок %1 за %2 с; передачу зупинено</translation>
    </message>
    <message>
        <source>Unexpected answer %1 to block %2; transfer stopped</source>
        <translation>Неочікувана відповідь %1 на блок %2; передачу зупинено</translation>
    </message>
    <message>
        <source>Block %1 refused %2 times in a row (NAK); transfer stopped</source>
        <translation>Блок %1 відхилено %2 разів поспіль (NAK); передачу зупинено</translation>
    </message>
    <message>
        <source>ERROR in CRC.. Retrie</source>
        <translation>ПОМИЛКА CRC.. Повтор</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it ended early</source>
        <translation>Не вдається прочитати «%1»: файл закінчився раніше</translation>
    </message>
    <message>
        <source>The boot loader&apos;s closing text passed %1 KiB without its prompt; stopped waiting</source>
        <translation>Завершальний текст завантажувача перевищив %1 КіБ без запрошення; очікування припинено</translation>
    </message>
    <message>
        <source>No prompt from the boot loader: nothing came for %1 s; stopped waiting</source>
        <translation>Немає запрошення завантажувача: нічого не надійшло за %1 с; очікування припинено</translation>
    </message>
    <message>
        <source>Done, but maby error</source>
        <translation>Готово, але можлива помилка</translation>
    </message>
    <message>
        <source>Wait until flash write</source>
        <translation>Чекайте завершення запису флеш-пам’яті</translation>
    </message>
    <message>
        <source>Downloading Aborted</source>
        <translation>Завантаження перервано</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не вдається записати «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Не вдається зберегти «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Не вдається відкрити «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Не вдається створити «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: no program reads from it</source>
        <translation>Не вдається записати «%1»: його не читає жодна програма</translation>
    </message>
    <message>
        <source>Cannot read the size of &quot;%1&quot;: %2</source>
        <translation>Не вдається дізнатися розмір «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не вдається прочитати «%1»: %2</translation>
    </message>
    <message>
        <source>Transfer stopped: %1</source>
        <translation>Передачу зупинено: %1</translation>
    </message>
    <message>
        <source>The serial port went away (adapter unplugged?); transfer stopped</source>
        <translation>Порт зник (адаптер від’єднано?); передачу зупинено</translation>
    </message>
    <message>
        <source>%1; transfer stopped</source>
        <translation>%1; передачу зупинено</translation>
    </message>
    <message numerus="yes">
        <source>[... %n more bytes ...]</source>
        <translation>
            <numerusform>[... ще %n байт ...]</numerusform>
            <numerusform>[... ще %n байти ...]</numerusform>
            <numerusform>[... ще %n байтів ...]</numerusform>
        </translation>
    </message>
</context>
</TS>
