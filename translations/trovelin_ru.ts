<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Cli</name>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 B/s</source>
        <translation>%1 Б/с</translation>
    </message>
    <message>
        <source>%1 / %2 bytes  %3 %</source>
        <translation>%1 / %2 байт  %3 %</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
    <message numerus="yes">
        <source>%n retry(s)</source>
        <translation>
            <numerusform>%n повтор</numerusform>
            <numerusform>%n повтора</numerusform>
            <numerusform>%n повторов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 bytes in %3, %4, %5</source>
        <translation>%1 из %2 байт за %3, %4, %5</translation>
    </message>
    <message>
        <source>%1 bytes in %2, %3, %4</source>
        <translation>%1 байт за %2, %3, %4</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>expected a whole number of seconds from 1 to %1, got &quot;%2&quot;</source>
        <translation>нужно целое число секунд от 1 до %1, а не «%2»</translation>
    </message>
    <message>
        <source>one port only (a load takes several)</source>
        <translation>только один порт (несколько принимает только load)</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;</source>
        <translation>не удаётся прочитать «%1»</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>не хватает %1</translation>
    </message>
    <message>
        <source>%1: %2 required %3 missing</source>
        <translation>%1: не хватает значения %3 (нужно: %2)</translation>
    </message>
    <message>
        <source>%1 excludes %2</source>
        <translation>%1 нельзя вместе с %2</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>a command is needed (%1)</source>
        <translation>нужна команда (%1)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>Run &quot;%1 --help&quot; for more.</source>
        <translation>Подробнее: «%1 --help».</translation>
    </message>
    <message>
        <source>expected %1, got &quot;%2&quot;</source>
        <translation>нужно %1, а не «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no port</source>
        <translation>в «%1» нет ни одного порта</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>«%1» указан дважды</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to load</source>
        <translation>«%1» слишком велик для загрузки</translation>
    </message>
    <message>
        <source>no serial port found</source>
        <translation>последовательных портов не найдено</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Загружено %1</translation>
    </message>
    <message>
        <source>Load failed after %1</source>
        <translation>Загрузка не удалась после %1</translation>
    </message>
    <message>
        <source>Load stopped after %1</source>
        <translation>Загрузка остановлена после %1</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>Прочитано %1</translation>
    </message>
    <message>
        <source>Receive failed after %1</source>
        <translation>Чтение не удалось после %1</translation>
    </message>
    <message>
        <source>Receive stopped after %1</source>
        <translation>Чтение остановлено после %1</translation>
    </message>
    <message>
        <source>Select in reciever menu &quot;Transfer programm&quot;</source>
        <translation>Выберите в меню ресивера «Transfer programm»</translation>
    </message>
    <message>
        <source>No reaction from the receiver within %1 s</source>
        <translation>Ресивер не ответил за %1 с</translation>
    </message>
    <message>
        <source>%1 ports  %2 / %3 bytes</source>
        <translation>портов: %1  %2 / %3 байт</translation>
    </message>
    <message>
        <source>stopped (Ctrl-C)</source>
        <translation>остановлено (Ctrl-C)</translation>
    </message>
    <message>
        <source>port</source>
        <translation>порт</translation>
    </message>
    <message>
        <source>result</source>
        <translation>итог</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>time</source>
        <translation>время</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>retries</source>
        <translation>повторы</translation>
    </message>
    <message>
        <source>why</source>
        <translation>причина</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ОШИБКА</translation>
    </message>
    <message>
        <source>, serial number %1</source>
        <translation>, серийный номер %1</translation>
    </message>
    <message>
        <source>, USB id %1</source>
        <translation>, USB id %1</translation>
    </message>
    <message>
        <source>stable name: %1</source>
        <translation>постоянное имя: %1</translation>
    </message>
    <message>
        <source>the system&apos;s console: the kernel writes its messages here</source>
        <translation>системная консоль: сюда ядро пишет свои сообщения</translation>
    </message>
    <message>
        <source>, stable name %1</source>
        <translation>, постоянное имя %1</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>Лишний аргумент: %1</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Лишние аргументы: %1</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>PORT is the serial port, such as %1 (or a stable name that &quot;ports&quot; shows);
&quot;ports&quot; lists them. &quot;trovelin-cli COMMAND --help&quot; tells more of each command.

Log lines go to standard output, one a line, as the window shows them. A load or receive shows
its progress on standard error when that is a terminal (bytes, per cent, rate, time left) and
ends with a summary line there (bytes, time, mean rate, retries). Ctrl-C stops the operation as
the window&apos;s &quot;Abort&quot; does; a second one ends the program at once.

Every log line is also kept, with its date, time and port, in a daily file in the state
folder&apos;s log/ (90 days); every job adds a row to its records.csv. The state folder is
--state-dir DIR, else $TROVELIN_STATE_DIR, else %2.

Exit status: 0 success, 1 the operation did not succeed, 2 the port or file cannot be opened
or the command line is wrong.</source>
        <translation>PORT — последовательный порт, например %1 (или его постоянное имя из «ports»); список
портов даёт «ports». Подробнее о каждой команде: «trovelin-cli КОМАНДА --help».

Строки журнала идут в стандартный вывод, по одной, как их показывает окно. Загрузка и чтение
показывают ход работы в стандартном потоке ошибок, если это терминал (байты, проценты,
скорость, сколько осталось), и заканчиваются там итоговой строкой (байты, время, средняя
скорость, повторы). Ctrl-C останавливает операцию, как кнопка «Abort» в окне; второе
нажатие сразу завершает программу.

Каждая строка журнала также сохраняется с датой, временем и портом в дневной журнал в папке
log/ папки состояния (90 дней); каждая работа добавляет строку в её records.csv. Папка
состояния: --state-dir DIR, иначе $TROVELIN_STATE_DIR, иначе %2.

Код выхода: 0 — успешно, 1 — операция не удалась, 2 — не открывается порт или файл либо
неверная командная строка.</translation>
    </message>
    <message>
        <source>The port names, the log, the state folder and the exit status: &quot;trovelin-cli --help&quot;.</source>
        <translation>Имена портов, журнал, папка состояния и коды выхода: «trovelin-cli --help».</translation>
    </message>
    <message>
        <source>the serial port</source>
        <translation>последовательный порт</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Использование</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>ПАРАМЕТРЫ</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>КОМАНДА</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation>КОМАНДЫ</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>ОБЯЗАТЕЛЬНО</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Нельзя вместе с</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Требует</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Trovelin&apos;s operations on a satellite receiver, from a shell.</source>
        <translation>Операции Trovelin со спутниковым ресивером из командной строки.</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>показать версию программы и выйти</translation>
    </message>
    <message>
        <source>keep the log and the record of jobs in DIR</source>
        <translation>хранить журнал и журнал работ в папке DIR</translation>
    </message>
    <message>
        <source>the language of the messages: %1 (else $%2, else the system&apos;s)</source>
        <translation>язык сообщений: %1 (иначе $%2, иначе язык системы)</translation>
    </message>
    <message>
        <source>list the serial ports, each with what it is</source>
        <translation>список последовательных портов и что это за порты</translation>
    </message>
    <message>
        <source>Each port&apos;s path, then what it is: for a USB adapter its maker, model, serial number and
USB id, and its stable name where it has one.</source>
        <translation>Путь каждого порта и что это: у USB-адаптера производитель, модель, серийный номер и USB id,
а также постоянное имя, если оно есть.</translation>
    </message>
    <message>
        <source>print the list as JSON</source>
        <translation>вывести список в JSON</translation>
    </message>
    <message>
        <source>then print a line for each port that appears (+) or goes (-), until Ctrl-C;
with --json, one object a line</source>
        <translation>затем выводить строку на каждый появившийся (+) или пропавший (-) порт, до Ctrl-C;
с --json — по объекту на строку</translation>
    </message>
    <message>
        <source>bring the boot loader to its prompt (&quot;Init boot&quot;)</source>
        <translation>вызвать приглашение загрузчика («Init boot»)</translation>
    </message>
    <message>
        <source>Sends ESC for up to 10 s while you switch the receiver on; succeeds when the boot loader
shows its prompt.</source>
        <translation>Шлёт ESC до 10 с, пока вы включаете ресивер; успешно, когда загрузчик покажет своё
приглашение.</translation>
    </message>
    <message>
        <source>erase the firmware; the boot loader stays (&quot;ERASE&quot;)</source>
        <translation>стереть прошивку; загрузчик остаётся («ERASE»)</translation>
    </message>
    <message>
        <source>Sends the erase command, pauses 2 s, then waits for the receiver to react: 30 s, or SEC
seconds with --timeout.</source>
        <translation>Шлёт команду стирания, ждёт 2 с, затем ждёт ответа ресивера: 30 с или SEC секунд
с --timeout.</translation>
    </message>
    <message>
        <source>wait SEC seconds for the reaction (default 30)</source>
        <translation>ждать ответа SEC секунд (по умолчанию 30)</translation>
    </message>
    <message>
        <source>restart the receiver out of boot mode</source>
        <translation>перезапустить ресивер из режима загрузчика</translation>
    </message>
    <message>
        <source>load a file into one receiver, or several at once (&quot;Load to IRD&quot;)</source>
        <translation>загрузить файл в ресивер или сразу в несколько («Load to IRD»)</translation>
    </message>
    <message>
        <source>FILE is a firmware image (UPDATE), SVEC channel data (--svec: UPDB) or Changhong channel or
key data at a flash base (--changhong BASE: CHDATAIMG).

With several ports (--port more than once, or --ports-from) the image goes into every
receiver at once, one thread a port: each log line starts with its port, a table at the end
gives each port&apos;s outcome (result, bytes, time, rate, retries, and why a load failed), and
the exit status is 0 only when every port took the image.</source>
        <translation>FILE — образ прошивки (UPDATE), каналы SVEC (--svec: UPDB) или каналы либо ключи Changhong
по адресу во флеш-памяти (--changhong BASE: CHDATAIMG).

С несколькими портами (--port несколько раз или --ports-from) образ грузится во все ресиверы
сразу, по потоку на порт: каждая строка журнала начинается с её порта, таблица в конце даёт
итог каждого порта (итог, байты, время, скорость, повторы и причина неудачи), а код выхода
равен 0, только если образ принял каждый порт.</translation>
    </message>
    <message>
        <source>a serial port; once for each receiver</source>
        <translation>последовательный порт; по разу на каждый ресивер</translation>
    </message>
    <message>
        <source>the ports named in FILE, one a line (# starts a comment line)</source>
        <translation>порты из файла FILE, по одному на строку (# — строка-комментарий)</translation>
    </message>
    <message>
        <source>SVEC channel data (UPDB)</source>
        <translation>каналы SVEC (UPDB)</translation>
    </message>
    <message>
        <source>Changhong data at flash base BASE, e.g. 1FC10000, 1FCE0000, 1FCFC000</source>
        <translation>данные Changhong по адресу BASE, например 1FC10000, 1FCE0000, 1FCFC000</translation>
    </message>
    <message>
        <source>run &quot;init&quot; first</source>
        <translation>сначала выполнить «init»</translation>
    </message>
    <message>
        <source>give up when the boot loader has not asked for the file within SEC seconds (default: wait until Ctrl-C)</source>
        <translation>прекратить, если загрузчик не запросил файл за SEC секунд (по умолчанию ждать до Ctrl-C)</translation>
    </message>
    <message>
        <source>the file to load</source>
        <translation>файл для загрузки</translation>
    </message>
    <message>
        <source>take an image out of a source receiver into a file (&quot;Load from IRD&quot;)</source>
        <translation>прочитать образ из ресивера-источника в файл («Load from IRD»)</translation>
    </message>
    <message>
        <source>Start &quot;Transfer programm&quot; in the source receiver&apos;s menu; FILE then receives the image it
announces.</source>
        <translation>Запустите «Transfer programm» в меню ресивера-источника; затем в FILE запишется образ,
который он объявит.</translation>
    </message>
    <message>
        <source>give up when the source has not sent a line of its dialogue within SEC seconds (default: wait until Ctrl-C)</source>
        <translation>прекратить, если источник не прислал строку диалога за SEC секунд (по умолчанию ждать до
Ctrl-C)</translation>
    </message>
    <message>
        <source>the file to store the image in</source>
        <translation>файл, в который записать образ</translation>
    </message>
    <message>
        <source>print the record of jobs, oldest first</source>
        <translation>вывести журнал работ, от старых к новым</translation>
    </message>
    <message>
        <source>Each Init boot, ERASE, Restart, Load to IRD and Load from IRD of the window and of trovelin-cli,
from records.csv in the state folder: when, what, the port and its adapter, the file, its
bytes and SHA-256, the result and why.</source>
        <translation>Каждый Init boot, ERASE, Restart, Load to IRD и Load from IRD окна и trovelin-cli из records.csv
в папке состояния: когда, что, порт и его адаптер, файл, его байты и SHA-256, итог и причина.</translation>
    </message>
    <message>
        <source>print the records as JSON, one object each</source>
        <translation>вывести записи в JSON, по объекту на каждую</translation>
    </message>
    <message>
        <source>only the jobs started on DATE (YYYY-MM-DD) or later</source>
        <translation>только работы, начатые в день DATE (ГГГГ-ММ-ДД) или позже</translation>
    </message>
    <message>
        <source>only the jobs on PORT</source>
        <translation>только работы на порту PORT</translation>
    </message>
    <message>
        <source>say why a port is missing, vanishes or will not open, and what mends it</source>
        <translation>сказать, почему порта нет, он пропадает или не открывается, и как это исправить</translation>
    </message>
    <message>
        <source>Lists every USB serial adapter with its chip, its ports and its driver, then each problem found
with the command or step that mends it. Opens no port. Warnings (a program set to touch
adapters plugged in later, the console) do not count as problems.

Exit status: 0 when no problem is found, 1 when one is.</source>
        <translation>Перечисляет все USB-адаптеры последовательного порта с их чипом, портами и драйвером, затем
каждую найденную проблему с командой или шагом, который её исправит. Порты не открывает.
Предупреждения (программа, настроенная трогать адаптеры, подключённые позже; консоль)
проблемами не считаются.

Код выхода: 0, если проблем не найдено, 1, если найдены.</translation>
    </message>
    <message>
        <source>print the adapters and findings as JSON</source>
        <translation>вывести адаптеры и находки в JSON</translation>
    </message>
    <message>
        <source>look at PORT only: why it is missing or will not open</source>
        <translation>проверить только PORT: почему его нет или он не открывается</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>no port</source>
        <translation>нет порта</translation>
    </message>
    <message>
        <source>, no driver</source>
        <translation>, нет драйвера</translation>
    </message>
    <message>
        <source>, driver %1</source>
        <translation>, драйвер %1</translation>
    </message>
    <message>
        <source>, problem code %1</source>
        <translation>, код проблемы %1</translation>
    </message>
    <message>
        <source>%1 Mend: %2</source>
        <translation>%1 Решение: %2</translation>
    </message>
    <message>
        <source>No USB serial adapter found.</source>
        <translation>USB-адаптеров последовательного порта не найдено.</translation>
    </message>
    <message>
        <source>USB serial adapters:</source>
        <translation>USB-адаптеры последовательного порта:</translation>
    </message>
    <message>
        <source>No problem found.</source>
        <translation>Проблем не найдено.</translation>
    </message>
    <message>
        <source>No problem found; only the warnings below.</source>
        <translation>Проблем не найдено; только предупреждения ниже.</translation>
    </message>
    <message>
        <source>Warning (%1): %2</source>
        <translation>Предупреждение (%1): %2</translation>
    </message>
    <message>
        <source>Problem (%1): %2</source>
        <translation>Проблема (%1): %2</translation>
    </message>
    <message>
        <source>Mend: %1</source>
        <translation>Решение: %1</translation>
    </message>
    <message>
        <source>Not seen here: %1</source>
        <translation>Здесь не видно: %1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>start</source>
        <translation>начало</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>операция</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>режим</translation>
    </message>
    <message>
        <source>port</source>
        <translation>порт</translation>
    </message>
    <message>
        <source>result</source>
        <translation>итог</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>sha256</source>
        <translation>sha256</translation>
    </message>
    <message>
        <source>why</source>
        <translation>причина</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;</source>
        <translation>не удаётся прочитать «%1»</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>не удаётся прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: it is a folder</source>
        <translation>не удаётся прочитать «%1»: это папка</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a real date</source>
        <translation>«%1» — такой даты нет</translation>
    </message>
    <message>
        <source>expected a date as YYYY-MM-DD, got &quot;%1&quot;</source>
        <translation>нужна дата в виде ГГГГ-ММ-ДД, а не «%1»</translation>
    </message>
    <message>
        <source>the record of jobs cannot be read: %1</source>
        <translation>журнал работ не читается: %1</translation>
    </message>
    <message>
        <source>no folder for it (%1)</source>
        <translation>для него нет папки (%1)</translation>
    </message>
    <message>
        <source>no job recorded yet in &quot;%1&quot;</source>
        <translation>в «%1» пока нет ни одной работы</translation>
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
