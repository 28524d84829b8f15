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
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <translation>не удаётся открыть «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write to &quot;%1&quot;: %2</source>
        <translation>не удаётся записать в «%1»: %2</translation>
    </message>
    <message>
        <source>Language: %1 (%2)</source>
        <translation>Язык: %1 (%2)</translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;: %2</source>
        <translation>не удаётся создать «%1»: %2</translation>
    </message>
    <message>
        <source>no folder for them (%1)</source>
        <translation>для них нет папки (%1)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries were dropped here: the disk was behind</source>
        <translation>
            <numerusform>Здесь пропущена %n запись: диск не успевал</numerusform>
            <numerusform>Здесь пропущены %n записи: диск не успевал</numerusform>
            <numerusform>Здесь пропущено %n записей: диск не успевал</numerusform>
        </translation>
    </message>
    <message>
        <source>The log file and the record of jobs are not kept: %1</source>
        <translation>Дневной журнал и журнал работ не ведутся: %1</translation>
    </message>
    <message numerus="yes">
        <source>The log file and the record of jobs are not finished: the disk did not answer, %n entries are not written</source>
        <translation>
            <numerusform>Дневной журнал и журнал работ не дописаны: диск не ответил, %n запись не записана</numerusform>
            <numerusform>Дневной журнал и журнал работ не дописаны: диск не ответил, %n записи не записаны</numerusform>
            <numerusform>Дневной журнал и журнал работ не дописаны: диск не ответил, %n записей не записано</numerusform>
        </translation>
    </message>
    <message>
        <source>The log file and the record of jobs are behind: the disk does not keep up, and entries are dropped until it does</source>
        <translation>Дневной журнал и журнал работ отстают: диск не успевает, записи пропускаются, пока он не догонит</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has other columns than this version of Trovelin writes: the jobs are recorded under its columns</source>
        <translation>В «%1» другие столбцы, чем пишет эта версия Trovelin: работы записываются под его столбцами</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has other columns than this version of Trovelin writes: the jobs are recorded in &quot;%2&quot; beside it</source>
        <translation>В «%1» другие столбцы, чем пишет эта версия Trovelin: работы записываются в «%2» рядом с ним</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and the files beside it up to &quot;%2&quot; all have other columns than this version of Trovelin writes</source>
        <translation>У «%1» и файлов рядом с ним до «%2» другие столбцы, чем пишет эта версия Trovelin</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; for its SHA-256: %2</source>
        <translation>не удаётся прочитать «%1» для SHA-256: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot; for its SHA-256</source>
        <translation>не удаётся прочитать «%1» для SHA-256</translation>
    </message>
    <message>
        <source>the system&apos;s SHA-256 failed for &quot;%1&quot;</source>
        <translation>системный SHA-256 не сработал для «%1»</translation>
    </message>
    <message>
        <source>neither HOME nor TROVELIN_STATE_DIR is set</source>
        <translation>не задан ни HOME, ни TROVELIN_STATE_DIR</translation>
    </message>
    <message>
        <source>neither LOCALAPPDATA nor TROVELIN_STATE_DIR is set</source>
        <translation>не задан ни LOCALAPPDATA, ни TROVELIN_STATE_DIR</translation>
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
        <source>&quot;%1&quot; is too large to load: %2 bytes, at most 4 GiB - 1</source>
        <translation>Файл «%1» слишком велик для загрузки (%2 Б), предел — 4 ГиБ − 1</translation>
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
</context>
<context>
    <name>Console</name>
    <message>
        <source>PowerOn IRD</source>
        <translation>Включите ресивер</translation>
    </message>
    <message>
        <source>Waiting 10sec to connect</source>
        <translation>Ожидание связи 10 с</translation>
    </message>
    <message>
        <source>Connect OK :)</source>
        <translation>Связь есть :)</translation>
    </message>
    <message>
        <source>Not Connect or TimeOut :(</source>
        <translation>Нет связи или тайм-аут :(</translation>
    </message>
    <message>
        <source>Wait max %1s..</source>
        <translation>Ожидание не более %1 с..</translation>
    </message>
    <message>
        <source>Erased</source>
        <translation>Стёрто</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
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
        <translation>Тайм-аут порта не установлен!</translation>
    </message>
    <message>
        <source>a program (process %1)</source>
        <translation>программа (процесс %1)</translation>
    </message>
    <message>
        <source>%1 (process %2), the modem manager</source>
        <translation>%1 (процесс %2), диспетчер модемов</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (процесс %2)</translation>
    </message>
    <message>
        <source>if no program is using the port, remove its left-over lock: %1</source>
        <translation>если порт не занят ни одной программой, удалите оставшуюся блокировку: %1</translation>
    </message>
    <message>
        <source>being taken by another program (its lock %1 names no process yet); try again in a few seconds</source>
        <translation>его занимает другая программа (блокировка %1 ещё не называет процесс); повторите через несколько секунд</translation>
    </message>
    <message>
        <source>already open in this program</source>
        <translation>уже открыт в этой программе</translation>
    </message>
    <message>
        <source>in use by another program (process %1); %2</source>
        <translation>занят другой программой (процесс %1); %2</translation>
    </message>
    <message>
        <source>in use by another program (process %1, %2); %3</source>
        <translation>занят другой программой (процесс %1, %2); %3</translation>
    </message>
    <message>
        <source>in use by another program (it keeps %1 locked)</source>
        <translation>занят другой программой (она держит %1 заблокированным)</translation>
    </message>
    <message>
        <source>its lock %1 cannot be read (%2); %3</source>
        <translation>его блокировку %1 не удаётся прочитать (%2); %3</translation>
    </message>
    <message>
        <source>its lock %1 is no lock file; %2</source>
        <translation>его блокировка %1 — не файл блокировки; %2</translation>
    </message>
    <message>
        <source>its lock %1 keeps changing (programs keep taking and dropping the port)</source>
        <translation>его блокировка %1 всё время меняется (программы то занимают, то освобождают порт)</translation>
    </message>
    <message>
        <source>Cannot open port &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть порт «%1»: %2</translation>
    </message>
    <message>
        <source>%1 (your user needs to be in the %2 group: sudo usermod -aG %2 $USER, then log in again)</source>
        <translation>%1 (ваш пользователь должен быть в группе %2: sudo usermod -aG %2 $USER, затем войдите заново)</translation>
    </message>
    <message>
        <source>no port name given</source>
        <translation>не указано имя порта</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>занят: %1</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>занят другой программой</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>это не последовательный порт</translation>
    </message>
    <message>
        <source>line settings refused: %1</source>
        <translation>параметры линии не приняты: %1</translation>
    </message>
    <message>
        <source>modem lines refused: %1</source>
        <translation>линии модема не приняты: %1</translation>
    </message>
    <message>
        <source>no such port (the Device Manager lists the ports under &quot;Ports (COM &amp; LPT)&quot;)</source>
        <translation>нет такого порта (Диспетчер устройств показывает порты в разделе «Порты (COM и LPT)»)</translation>
    </message>
    <message>
        <source>queue sizes refused: %1</source>
        <translation>размеры очередей не приняты: %1</translation>
    </message>
    <message>
        <source>time-outs refused: %1</source>
        <translation>тайм-ауты не приняты: %1</translation>
    </message>
    <message>
        <source>event mask refused: %1</source>
        <translation>маска событий не принята: %1</translation>
    </message>
    <message>
        <source>Error write to com port</source>
        <translation>Ошибка записи в порт</translation>
    </message>
    <message>
        <source>ReadFailed</source>
        <translation>Ошибка чтения из порта</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>Error get com port list</source>
        <translation>Не удаётся получить список портов</translation>
    </message>
    <message>
        <source>libudev cannot start</source>
        <translation>libudev не запускается</translation>
    </message>
    <message>
        <source>the system gives no device events here</source>
        <translation>система здесь не сообщает о событиях устройств</translation>
    </message>
    <message>
        <source>the port list is not followed: %1</source>
        <translation>список портов не отслеживается: %1</translation>
    </message>
    <message>
        <source>Windows refused its device notifications</source>
        <translation>Windows отказала в уведомлениях об устройствах</translation>
    </message>
</context>
<context>
    <name>Receive</name>
    <message>
        <source>No line from the source receiver within %1 s; transfer stopped</source>
        <translation>Нет строки от ресивера-источника за %1 с; передача остановлена</translation>
    </message>
    <message>
        <source>Load command not understood: &quot;%1&quot;</source>
        <translation>Команда загрузки не понята: «%1»</translation>
    </message>
    <message>
        <source>Ack Connect</source>
        <translation>Связь подтверждена</translation>
    </message>
    <message>
        <source>Ack IDENT</source>
        <translation>IDENT подтверждён</translation>
    </message>
    <message>
        <source>Ack Version</source>
        <translation>Версия подтверждена</translation>
    </message>
    <message>
        <source>Ack Tranfer SVEC mode: %1</source>
        <translation>Передача в режиме SVEC подтверждена: %1</translation>
    </message>
    <message>
        <source>Ack Tranfer CHANGHONG mode: %1</source>
        <translation>Передача в режиме CHANGHONG подтверждена: %1</translation>
    </message>
    <message>
        <source>The source receiver cancelled the transfer (CAN CAN)</source>
        <translation>Ресивер-источник отменил передачу (CAN CAN)</translation>
    </message>
    <message>
        <source>No byte from the source for %1 s; transfer stopped</source>
        <translation>Ни байта от источника за %1 с; передача остановлена</translation>
    </message>
    <message>
        <source>The line did not go quiet for %1 s; transfer stopped</source>
        <translation>Линия не затихла за %1 с; передача остановлена</translation>
    </message>
    <message>
        <source>No good block %1 after %2 attempts; transfer stopped</source>
        <translation>Блок %1 не принят за %2 попыток; передача остановлена</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;, left by a receive that never finished</source>
        <translation>Удалён «%1», оставшийся от незавершённого чтения</translation>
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
        <translation>Блок %1 пришёл повторно; подтверждён, дважды не записан</translation>
    </message>
    <message>
        <source>Block number %1 came where %2 was expected; transfer stopped</source>
        <translation>Пришёл блок %1 вместо %2; передача остановлена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Read aborted</source>
        <translation>Чтение прервано</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is left unchanged</source>
        <translation>Файл «%1» не изменён</translation>
    </message>
    <message>
        <source>&quot;%1&quot; got only part of the image</source>
        <translation>В «%1» записана только часть образа</translation>
    </message>
    <message>
        <source>The whole image is kept as &quot;%1&quot;</source>
        <translation>Весь образ сохранён как «%1»</translation>
    </message>
    <message>
        <source>Cannot receive into &quot;%1&quot;: %2; nothing is stored</source>
        <translation>Не удаётся читать в «%1»: %2; ничего не сохранено</translation>
    </message>
    <message>
        <source>%1; nothing is stored</source>
        <translation>%1; ничего не сохранено</translation>
    </message>
    <message>
        <source>Cannot receive into &quot;%1&quot;: it is a folder; nothing is stored</source>
        <translation>Не удаётся читать в «%1»: это папка; ничего не сохранено</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Не удаётся заменить «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder of &quot;%1&quot;: %2; nothing is stored</source>
        <translation>Не удаётся создать файл в папке «%1»: %2; ничего не сохранено</translation>
    </message>
    <message>
        <source>something other than a file is there now</source>
        <translation>теперь там не файл</translation>
    </message>
    <message>
        <source>Cannot put the received image in place as &quot;%1&quot;: %2</source>
        <translation>Не удаётся поставить прочитанный образ на место «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot remove &quot;%1&quot;: %2</source>
        <translation>Не удаётся удалить «%1»: %2</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>это сокет</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>он только для чтения</translation>
    </message>
    <message>
        <source>it belongs to another user, in a folder where only a file&apos;s owner may replace it</source>
        <translation>он принадлежит другому пользователю, а в этой папке файл может заменить только его владелец</translation>
    </message>
    <message>
        <source>%1 (another program has it open)</source>
        <translation>%1 (он открыт другой программой)</translation>
    </message>
    <message>
        <source>%1 (another program may have it open)</source>
        <translation>%1 (возможно, он открыт другой программой)</translation>
    </message>
</context>
<context>
    <name>Send</name>
    <message>
        <source>No start request from the boot loader within %1 s; transfer stopped</source>
        <translation>Нет запроса на старт от загрузчика за %1 с; передача остановлена</translation>
    </message>
    <message>
        <source>No answer to block %1 for %2 s; transfer stopped</source>
        <translation>Нет ответа на блок %1 за %2 с; передача остановлена</translation>
    </message>
    <message>
        <source>Unexpected answer %1 to block %2; transfer stopped</source>
        <translation>Неожиданный ответ %1 на блок %2; передача остановлена</translation>
    </message>
    <message>
        <source>Block %1 refused %2 times in a row (NAK); transfer stopped</source>
        <translation>Блок %1 отвергнут %2 раз подряд (NAK); передача остановлена</translation>
    </message>
    <message>
        <source>ERROR in CRC.. Retrie</source>
        <translation>ОШИБКА CRC.. Повтор</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it ended early</source>
        <translation>Не удаётся прочитать «%1»: файл кончился раньше</translation>
    </message>
    <message>
        <source>The boot loader&apos;s closing text passed %1 KiB without its prompt; stopped waiting</source>
        <translation>Заключительный текст загрузчика превысил %1 КиБ без приглашения; ожидание прекращено</translation>
    </message>
    <message>
        <source>No prompt from the boot loader: nothing came for %1 s; stopped waiting</source>
        <translation>Нет приглашения загрузчика: ничего не пришло за %1 с; ожидание прекращено</translation>
    </message>
    <message>
        <source>Done, but maby error</source>
        <translation>Готово, но возможна ошибка</translation>
    </message>
    <message>
        <source>Wait until flash write</source>
        <translation>Ждите окончания записи флеш-памяти</translation>
    </message>
    <message>
        <source>Downloading Aborted</source>
        <translation>Загрузка прервана</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Не удаётся сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Не удаётся открыть «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: no program reads from it</source>
        <translation>Не удаётся записать «%1»: его не читает ни одна программа</translation>
    </message>
    <message>
        <source>Cannot read the size of &quot;%1&quot;: %2</source>
        <translation>Не удаётся узнать размер «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Transfer stopped: %1</source>
        <translation>Передача остановлена: %1</translation>
    </message>
    <message>
        <source>The serial port went away (adapter unplugged?); transfer stopped</source>
        <translation>Порт пропал (адаптер отключён?); передача остановлена</translation>
    </message>
    <message>
        <source>%1; transfer stopped</source>
        <translation>%1; передача остановлена</translation>
    </message>
    <message numerus="yes">
        <source>[... %n more bytes ...]</source>
        <translation>
            <numerusform>[... ещё %n байт ...]</numerusform>
            <numerusform>[... ещё %n байта ...]</numerusform>
            <numerusform>[... ещё %n байт ...]</numerusform>
        </translation>
    </message>
</context>
</TS>
