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
    <message>
        <source>if it is the image all the same, load it with --force</source>
        <translation>если это всё же образ, загрузите его с --force</translation>
    </message>
    <message>
        <source>%1; --force loads it all the same</source>
        <translation>%1; загружается всё равно (--force)</translation>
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
    <message>
        <source>FILE is checked before anything goes to the line: an empty file, one too large to announce,
and one whose first bytes show an archive, a compressed file, a web page, a document or a
program are refused with exit status 2, and nothing is sent, not even --init&apos;s ESC. --force
loads the last kind all the same.</source>
        <translation>FILE проверяется до того, как что-либо уйдёт в порт: пустой файл, файл больше, чем можно
объявить, и файл, чьи первые байты выдают архив, сжатый файл, веб-страницу, документ или
программу, отклоняются с кодом выхода 2, и ничего не отправляется, даже ESC от --init.
С --force файл последнего рода всё равно загружается.</translation>
    </message>
    <message>
        <source>load FILE even when it looks like an archive, a web page, a document or a program
(never an empty file or one too large to announce)</source>
        <translation>загрузить FILE, даже если он похож на архив, веб-страницу, документ или программу
(но не пустой файл и не слишком большой)</translation>
    </message>
    <message>
        <source>only the jobs of one image: its SHA-256 (64 hexadecimal digits) or a file,
which is hashed</source>
        <translation>только работы с одним образом: его SHA-256 (64 шестнадцатеричные цифры) или файл,
сумма которого будет вычислена</translation>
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
    <message>
        <source>USB serial adapter</source>
        <translation>USB-адаптер последовательного порта</translation>
    </message>
    <message>
        <source>%1 (USB id %2)</source>
        <translation>%1 (USB id %2)</translation>
    </message>
    <message>
        <source>%1 (USB id %2) in USB port %3</source>
        <translation>%1 (USB id %2) в USB-порту %3</translation>
    </message>
    <message>
        <source>If no braille display is used, remove brltty (sudo apt remove brltty); or keep it off the adapters: %1sudo systemctl mask brltty-udev.service; sudo systemctl stop brltty.</source>
        <translation>Если брайлевский дисплей не нужен, удалите brltty (sudo apt remove brltty); или не пускайте его к адаптерам: %1sudo systemctl mask brltty-udev.service; sudo systemctl stop brltty.</translation>
    </message>
    <message>
        <source>a program (process %1)</source>
        <translation>программа (процесс %1)</translation>
    </message>
    <message>
        <source>%1 (process %2), the modem manager</source>
        <translation>%1 (процесс %2), менеджер модемов</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (процесс %2)</translation>
    </message>
    <message>
        <source>a program, probably brltty (process %1)</source>
        <translation>программа, вероятно brltty (процесс %1)</translation>
    </message>
    <message>
        <source>a program (run trovelin-cli doctor with sudo to see which)</source>
        <translation>программа (какая — покажет sudo trovelin-cli doctor)</translation>
    </message>
    <message>
        <source>The %1 has no port: %2 took it over through %3, which unbinds its serial driver.</source>
        <translation>У адаптера %1 нет порта: его забрали через %3, что отключает его драйвер порта. Кто забрал: %2.</translation>
    </message>
    <message>
        <source>%1 Then unplug the adapter and plug it in again (its driver does not take it back by itself).</source>
        <translation>%1 Затем выньте адаптер и вставьте снова (сам драйвер его обратно не подхватит).</translation>
    </message>
    <message>
        <source>that program</source>
        <translation>эту программу</translation>
    </message>
    <message>
        <source>Close %1 (or: kill %2), then unplug the adapter and plug it in again (its driver does not take it back by itself).</source>
        <translation>Закройте %1 (или: kill %2), затем выньте адаптер и вставьте снова (сам драйвер его обратно не подхватит).</translation>
    </message>
    <message>
        <source>Close the program that uses the adapter, then unplug the adapter and plug it in again (its driver does not take it back by itself).</source>
        <translation>Закройте программу, которая заняла адаптер, затем выньте адаптер и вставьте снова (сам драйвер его обратно не подхватит).</translation>
    </message>
    <message>
        <source>The FTDI chip in USB port %1 has product id 0000: a vendor driver found it to be a counterfeit and overwrote its id, so no driver takes it.</source>
        <translation>У чипа FTDI в USB-порту %1 код продукта 0000: драйвер производителя счёл его подделкой и затёр код, поэтому ни один драйвер его не берёт.</translation>
    </message>
    <message>
        <source>To use it on Linux: sudo modprobe ftdi_sio; echo 0403 0000 | sudo tee /sys/bus/usb-serial/drivers/ftdi_sio/new_id (again after each restart); or write its product id back to 6001 with an FTDI EEPROM tool.</source>
        <translation>Чтобы работать с ним в Linux: sudo modprobe ftdi_sio; echo 0403 0000 | sudo tee /sys/bus/usb-serial/drivers/ftdi_sio/new_id (заново после каждой перезагрузки); или верните код продукта 6001 программой для EEPROM FTDI.</translation>
    </message>
    <message>
        <source>The %1 has no port: no driver has taken it; its module %2 is not loaded.</source>
        <translation>У адаптера %1 нет порта: его не взял ни один драйвер; модуль %2 не загружен.</translation>
    </message>
    <message>
        <source>The %1 has no port: no driver has taken it; kernel %2 has no module %3.</source>
        <translation>У адаптера %1 нет порта: его не взял ни один драйвер; в ядре %2 нет модуля %3.</translation>
    </message>
    <message>
        <source>The %1 has no port: no driver has taken it; kernel %2 has no module %3 and no other module for its id.</source>
        <translation>У адаптера %1 нет порта: его не взял ни один драйвер; в ядре %2 нет модуля %3 и другого модуля для его id.</translation>
    </message>
    <message>
        <source>Install the kernel&apos;s driver modules (on Ubuntu: sudo apt install linux-modules-extra-%1), then plug the adapter in again.</source>
        <translation>Установите модули драйверов ядра (в Ubuntu: sudo apt install linux-modules-extra-%1), затем вставьте адаптер снова.</translation>
    </message>
    <message>
        <source>The %1 has no port: no driver has taken it, although its driver %2 is loaded.</source>
        <translation>У адаптера %1 нет порта: его не взял ни один драйвер, хотя драйвер %2 загружен.</translation>
    </message>
    <message>
        <source>Unplug the adapter and plug it in again.</source>
        <translation>Выньте адаптер и вставьте снова.</translation>
    </message>
    <message>
        <source>%1 belongs to group %2 (%3), and only its owner may open it.</source>
        <translation>%1 принадлежит группе %2 (%3), и открыть его может только владелец.</translation>
    </message>
    <message>
        <source>Give it a group with a udev rule (GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;), or run as its owner.</source>
        <translation>Дайте ему группу правилом udev (GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;) или запускайте от имени владельца.</translation>
    </message>
    <message>
        <source>%1 belongs to group %2 (%3): %4 was added to %2, but this login started before that.</source>
        <translation>%1 принадлежит группе %2 (%3): %4 добавлен в %2, но этот сеанс начат раньше.</translation>
    </message>
    <message>
        <source>Log out and in again (or restart the computer).</source>
        <translation>Выйдите из системы и войдите снова (или перезагрузите компьютер).</translation>
    </message>
    <message>
        <source>%1 belongs to group %2 (%3), and %4 is not in that group.</source>
        <translation>%1 принадлежит группе %2 (%3), а %4 не входит в эту группу.</translation>
    </message>
    <message>
        <source>sudo usermod -aG %1 %2, then log out and in again.</source>
        <translation>sudo usermod -aG %1 %2, затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.</source>
        <translation>%1 занят: %2.</translation>
    </message>
    <message>
        <source>sudo systemctl stop ModemManager (to keep it off for good: sudo systemctl disable ModemManager).</source>
        <translation>sudo systemctl stop ModemManager (чтобы выключить насовсем: sudo systemctl disable ModemManager).</translation>
    </message>
    <message>
        <source>Close %1, or end it: kill %2.</source>
        <translation>Закройте %1 или завершите: kill %2.</translation>
    </message>
    <message>
        <source>%1 has no UART behind it: the kernel keeps the name, but found no serial hardware there.</source>
        <translation>За %1 нет UART: имя в ядре есть, но самого порта ядро там не нашло.</translation>
    </message>
    <message>
        <source>Choose another port (trovelin-cli ports lists those that exist).</source>
        <translation>Выберите другой порт (существующие показывает trovelin-cli ports).</translation>
    </message>
    <message>
        <source>%1 is the system&apos;s console: the kernel writes its messages there, and a login may run on it.</source>
        <translation>%1 — системная консоль: ядро пишет туда свои сообщения, и на нём может работать вход в систему.</translation>
    </message>
    <message>
        <source>Use another port, or take console=%1 off the kernel&apos;s command line.</source>
        <translation>Возьмите другой порт или уберите console=%1 из командной строки ядра.</translation>
    </message>
    <message>
        <source>ModemManager runs (process %1): it may open a new adapter&apos;s port and send it modem commands, which upsets a boot loader and holds the port for seconds.</source>
        <translation>Работает ModemManager (процесс %1): он может открыть порт нового адаптера и слать туда команды модема, а это сбивает загрузчик и занимает порт на секунды.</translation>
    </message>
    <message>
        <source>ModemManager is enabled: it may open a new adapter&apos;s port and send it modem commands, which upsets a boot loader and holds the port for seconds.</source>
        <translation>ModemManager включён: он может открыть порт нового адаптера и слать туда команды модема, а это сбивает загрузчик и занимает порт на секунды.</translation>
    </message>
    <message>
        <source>If no modem is used: sudo systemctl disable --now ModemManager.</source>
        <translation>Если модем не нужен: sudo systemctl disable --now ModemManager.</translation>
    </message>
    <message>
        <source>brltty&apos;s udev rules (%1) make it take over USB serial adapters plugged in later (CH340, CP210x, FTDI): their port vanishes a moment after it appears.</source>
        <translation>Правила udev от brltty (%1) заставляют его захватывать USB-адаптеры, подключённые позже (CH340, CP210x, FTDI): их порт пропадает сразу после появления.</translation>
    </message>
    <message>
        <source>USB devices: this system shows no USB bus (/sys/bus/usb), as in a container or a machine without USB</source>
        <translation>USB-устройства: в системе не видно шины USB (/sys/bus/usb), как в контейнере или на машине без USB</translation>
    </message>
    <message>
        <source>which of other users&apos; programs (brltty, ModemManager) have a port or an adapter open: sudo trovelin-cli doctor shows them</source>
        <translation>какие программы других пользователей (brltty, ModemManager) держат порт или адаптер: их покажет sudo trovelin-cli doctor</translation>
    </message>
    <message>
        <source>The %1 has a port, but no node %2.</source>
        <translation>У адаптера %1 есть порт, но нет узла %2.</translation>
    </message>
    <message>
        <source>Check that udev runs (systemctl status systemd-udevd), then plug the adapter in again.</source>
        <translation>Проверьте, что udev работает (systemctl status systemd-udevd), затем вставьте адаптер снова.</translation>
    </message>
    <message>
        <source>There is no %1.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>Plug the adapter in, or choose a port that exists (trovelin-cli ports lists them).</source>
        <translation>Вставьте адаптер или выберите существующий порт (их показывает trovelin-cli ports).</translation>
    </message>
    <message>
        <source>which program holds a COM port: Windows tells a program only that a port is taken, when it tries to open it, and never which program has it; the doctor opens no port</source>
        <translation>какая программа держит COM-порт: Windows сообщает лишь, что порт занят, при попытке его открыть, и никогда — кем; doctor порты не открывает</translation>
    </message>
    <message>
        <source>USB serial adapters, their drivers and problem codes: Wine has no Windows drivers for them, reports no device&apos;s status or problem code, and maps its COM ports to the host&apos;s devices</source>
        <translation>USB-адаптеры, их драйверы и коды проблем: в Wine нет драйверов Windows для них, он не сообщает состояние устройств и коды проблем, а его COM-порты ведут на устройства хоста</translation>
    </message>
    <message>
        <source>whether a COM port is present: Wine&apos;s list of ports leaves out ports mapped to the host&apos;s devices after it started</source>
        <translation>есть ли COM-порт: в списке портов Wine нет портов, связанных с устройствами хоста после его запуска</translation>
    </message>
    <message>
        <source>whether the port is present: %1</source>
        <translation>есть ли порт: %1</translation>
    </message>
    <message>
        <source>WCH&apos;s CH343SER driver (wch-ic.com, CH343SER.EXE)</source>
        <translation>драйвер CH343SER от WCH (wch-ic.com, CH343SER.EXE)</translation>
    </message>
    <message>
        <source>FTDI&apos;s VCP driver (ftdichip.com, Drivers, VCP Drivers)</source>
        <translation>драйвер VCP от FTDI (ftdichip.com, Drivers, VCP Drivers)</translation>
    </message>
    <message>
        <source>WCH&apos;s CH341SER driver (wch-ic.com, CH341SER.EXE)</source>
        <translation>драйвер CH341SER от WCH (wch-ic.com, CH341SER.EXE)</translation>
    </message>
    <message>
        <source>Prolific&apos;s PL23XX driver (prolific.com.tw, PL23XX Windows driver)</source>
        <translation>драйвер PL23XX от Prolific (prolific.com.tw, PL23XX Windows driver)</translation>
    </message>
    <message>
        <source>Silicon Labs&apos; CP210x VCP driver (silabs.com, CP210x USB to UART Bridge VCP Drivers)</source>
        <translation>драйвер CP210x VCP от Silicon Labs (silabs.com, CP210x USB to UART Bridge VCP Drivers)</translation>
    </message>
    <message>
        <source>the driver of the board&apos;s maker</source>
        <translation>драйвер от производителя платы</translation>
    </message>
    <message>
        <source>Reinstall its driver: in the Device Manager, right-click the adapter, Uninstall device (tick &quot;Delete the driver software for this device&quot; where it is offered), unplug the adapter, install %1, and plug the adapter in again.</source>
        <translation>Переустановите драйвер: в Диспетчере устройств щёлкните адаптер правой кнопкой, «Удалить устройство» (отметьте «Удалить программы драйверов для этого устройства», если предложено), выньте адаптер, установите %1 и вставьте адаптер снова.</translation>
    </message>
    <message>
        <source>Windows 10 and 11 have its driver built in (usbser): in the Device Manager, right-click the adapter (under &quot;Other devices&quot;), Update driver, Search automatically for drivers. On Windows 7 and 8 install %1 (an .inf file), then unplug the adapter and plug it in again.</source>
        <translation>В Windows 10 и 11 его драйвер встроен (usbser): в Диспетчере устройств щёлкните адаптер правой кнопкой (в «Другие устройства»), «Обновить драйвер», «Автоматический поиск драйверов». В Windows 7 и 8 установите %1 (файл .inf), затем выньте адаптер и вставьте снова.</translation>
    </message>
    <message>
        <source>Install %1. Windows Update often has it: Settings, Windows Update, Advanced options, Optional updates, Driver updates (on Windows 7 and 8: in the Device Manager, right-click the adapter (under &quot;Other devices&quot;), Update driver, Search automatically for drivers). Then unplug the adapter and plug it in again.</source>
        <translation>Установите %1. Часто он есть в Центре обновления Windows: «Параметры», «Центр обновления Windows», «Дополнительные параметры», «Необязательные обновления», «Обновления драйверов» (в Windows 7 и 8: в Диспетчере устройств щёлкните адаптер правой кнопкой (в «Другие устройства»), «Обновить драйвер», «Автоматический поиск драйверов»). Затем выньте адаптер и вставьте снова.</translation>
    </message>
    <message>
        <source>Prolific&apos;s driver</source>
        <translation>драйвер Prolific</translation>
    </message>
    <message>
        <source>Prolific&apos;s driver %1</source>
        <translation>драйвер Prolific %1</translation>
    </message>
    <message>
        <source>%1 refuses this PL2303 adapter (problem code 10, the device cannot start): Prolific&apos;s drivers from version 3.4 on do not serve the older PL2303HXA and PL2303XA chips nor many copies of the PL2303, and recent ones are reported to refuse the PL2303TA on Windows 11 too.</source>
        <translation>%1 не принимает этот адаптер PL2303 (код проблемы 10, устройство не запускается): драйверы Prolific с версии 3.4 не работают со старыми чипами PL2303HXA и PL2303XA и многими копиями PL2303, а новые, по сообщениям, отвергают и PL2303TA в Windows 11.</translation>
    </message>
    <message>
        <source>Install Prolific&apos;s older driver 3.3.2.102, which serves these chips, and choose it for the adapter so that Windows Update does not put the new one back (Device Manager, right-click the adapter, Update driver, Browse my computer for drivers, Let me pick, version 3.3.2.102); or use an adapter with another chip (FTDI, Silicon Labs CP210x, WCH CH340).</source>
        <translation>Установите старый драйвер Prolific 3.3.2.102, который работает с этими чипами, и выберите его для адаптера, чтобы Центр обновления Windows не вернул новый (Диспетчер устройств, правой кнопкой по адаптеру, «Обновить драйвер», «Найти драйверы на этом компьютере», «Выбрать драйвер из списка», версия 3.3.2.102); или возьмите адаптер на другом чипе (FTDI, Silicon Labs CP210x, WCH CH340).</translation>
    </message>
    <message>
        <source>Windows has not configured the adapter (%1).</source>
        <translation>Windows не настроила адаптер (%1).</translation>
    </message>
    <message>
        <source>The adapter&apos;s driver may be damaged, or Windows is short of memory (%1).</source>
        <translation>Драйвер адаптера, возможно, повреждён, или Windows не хватает памяти (%1).</translation>
    </message>
    <message>
        <source>Windows could not start the adapter (%1).</source>
        <translation>Windows не смогла запустить адаптер (%1).</translation>
    </message>
    <message>
        <source>Windows asks for the adapter&apos;s driver to be installed again (%1).</source>
        <translation>Windows просит переустановить драйвер адаптера (%1).</translation>
    </message>
    <message>
        <source>Windows&apos; record of the adapter in the registry is damaged (%1).</source>
        <translation>Запись об адаптере в реестре Windows повреждена (%1).</translation>
    </message>
    <message>
        <source>Windows is removing the adapter (%1).</source>
        <translation>Windows удаляет адаптер (%1).</translation>
    </message>
    <message>
        <source>The adapter is disabled in the Device Manager (%1).</source>
        <translation>Адаптер отключён в Диспетчере устройств (%1).</translation>
    </message>
    <message>
        <source>The adapter is not working, or not all of its drivers are installed (%1).</source>
        <translation>Адаптер не работает, или установлены не все его драйверы (%1).</translation>
    </message>
    <message>
        <source>Windows cannot load the adapter&apos;s driver (%1).</source>
        <translation>Windows не может загрузить драйвер адаптера (%1).</translation>
    </message>
    <message>
        <source>The adapter&apos;s driver is damaged or missing (%1).</source>
        <translation>Драйвер адаптера повреждён или отсутствует (%1).</translation>
    </message>
    <message>
        <source>Windows stopped the adapter because it reported a fault (%1): a poor cable or USB socket, too little power, a faulty adapter, or a copy of the chip that its driver refuses.</source>
        <translation>Windows остановила адаптер, потому что он сообщил о сбое (%1): плохой кабель или USB-разъём, мало питания, неисправный адаптер или копия чипа, которую драйвер отвергает.</translation>
    </message>
    <message>
        <source>The adapter is not plugged in; Windows remembers it from before (%1).</source>
        <translation>Адаптер не подключён; Windows помнит его с прошлого раза (%1).</translation>
    </message>
    <message>
        <source>Windows refuses the adapter&apos;s driver because it cannot verify the driver&apos;s signature (%1).</source>
        <translation>Windows отвергает драйвер адаптера, потому что не может проверить его подпись (%1).</translation>
    </message>
    <message>
        <source>Unplug the adapter and plug it in again, into a USB socket of the computer itself rather than a hub. If that does not mend it: %1</source>
        <translation>Выньте адаптер и вставьте снова — в USB-разъём самого компьютера, а не хаба. Если не поможет: %1</translation>
    </message>
    <message>
        <source>Close some programs or restart Windows. If that does not mend it: %1</source>
        <translation>Закройте часть программ или перезагрузите Windows. Если не поможет: %1</translation>
    </message>
    <message>
        <source>Wait a few seconds and look again; if it stays so, restart Windows.</source>
        <translation>Подождите несколько секунд и проверьте снова; если так и останется, перезагрузите Windows.</translation>
    </message>
    <message>
        <source>In the Device Manager, right-click the adapter, Enable device.</source>
        <translation>В Диспетчере устройств щёлкните адаптер правой кнопкой, «Включить устройство».</translation>
    </message>
    <message>
        <source>Unplug the adapter and plug it into a USB socket of the computer itself (not a hub), with another cable if there is one; if the problem stays, use another adapter.</source>
        <translation>Выньте адаптер и вставьте в USB-разъём самого компьютера (не хаба), по возможности другим кабелем; если проблема останется, возьмите другой адаптер.</translation>
    </message>
    <message>
        <source>Plug the adapter in.</source>
        <translation>Подключите адаптер.</translation>
    </message>
    <message>
        <source>Install the chip maker&apos;s signed driver, %1, or the one Windows Update offers, and plug the adapter in again.</source>
        <translation>Установите подписанный драйвер производителя чипа, %1, или тот, что предлагает Центр обновления Windows, и вставьте адаптер снова.</translation>
    </message>
    <message>
        <source>problem code %1</source>
        <translation>код проблемы %1</translation>
    </message>
    <message>
        <source>Windows has no driver installed for the adapter, so it gives no COM port (%1).</source>
        <translation>В Windows не установлен драйвер адаптера, поэтому COM-порта нет (%1).</translation>
    </message>
    <message>
        <source>The Device Manager reports a problem with the adapter (%1).</source>
        <translation>Диспетчер устройств сообщает о проблеме с адаптером (%1).</translation>
    </message>
    <message>
        <source>The adapter&apos;s Properties in the Device Manager say what the code means. Most such problems go when you reinstall its driver: in the Device Manager, right-click the adapter, Uninstall device (tick &quot;Delete the driver software for this device&quot; where it is offered), unplug the adapter, install %1, and plug the adapter in again.</source>
        <translation>Что значит код, написано в свойствах адаптера в Диспетчере устройств. Большинство таких проблем уходит после переустановки драйвера: в Диспетчере устройств щёлкните адаптер правой кнопкой, «Удалить устройство» (отметьте «Удалить программы драйверов для этого устройства», если предложено), выньте адаптер, установите %1 и вставьте адаптер снова.</translation>
    </message>
    <message>
        <source>WCH&apos;s CH340 driver 3.8.2023.02, which Windows Update installed in 2023, is reported by users to stop some CH340 adapters from working (problem code 10, or a port that opens but passes no bytes), mostly ones with copied chips; WCH has not confirmed it.</source>
        <translation>Драйвер CH340 от WCH версии 3.8.2023.02, который Центр обновления Windows ставил в 2023 году, по сообщениям пользователей выводит из строя некоторые адаптеры CH340 (код проблемы 10 или порт открывается, но байты не идут), в основном с копиями чипа; WCH этого не подтверждала.</translation>
    </message>
    <message>
        <source>If this adapter fails: in the Device Manager, the adapter&apos;s Properties, Driver, Roll Back Driver; or install WCH&apos;s CH341SER version 3.5.2019.1, reported to work with them, and choose it under Update driver, Browse my computer for drivers, Let me pick.</source>
        <translation>Если адаптер не работает: в Диспетчере устройств «Свойства» адаптера, «Драйвер», «Откатить»; или установите CH341SER от WCH версии 3.5.2019.1, который, по сообщениям, с ними работает, и выберите его через «Обновить драйвер», «Найти драйверы на этом компьютере», «Выбрать драйвер из списка».</translation>
    </message>
    <message>
        <source>Another program has %1 open: Windows lets one program at a time use a COM port, and does not say which one has it.</source>
        <translation>%1 открыт другой программой: Windows даёт COM-порт только одной программе за раз и не говорит, какой именно.</translation>
    </message>
    <message>
        <source>Close the program that uses it (a terminal such as PuTTY or Tera Term, another flasher, an IDE&apos;s serial monitor, a phone sync tool), then open the port again; if no such program is open, unplug the adapter and plug it in again.</source>
        <translation>Закройте программу, которая его заняла (терминал вроде PuTTY или Tera Term, другой прошивальщик, монитор порта в IDE, программу синхронизации телефона), и откройте порт снова; если такой программы нет, выньте адаптер и вставьте снова.</translation>
    </message>
    <message>
        <source>%1 is not present: no device on this PC gives that port now.</source>
        <translation>%1 нет: сейчас ни одно устройство этого компьютера не даёт такой порт.</translation>
    </message>
    <message>
        <source>Plug the adapter in and see which port it gets: the Device Manager lists the ports under &quot;Ports (COM &amp; LPT)&quot;, and trovelin-cli ports lists them too.</source>
        <translation>Подключите адаптер и посмотрите, какой порт он получит: Диспетчер устройств показывает порты в разделе «Порты (COM и LPT)», их же показывает trovelin-cli ports.</translation>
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
        <translation>%1 (процесс %2), менеджер модемов</translation>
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
