<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
        <translation>залишилось %1</translation>
    </message>
    <message numerus="yes">
        <source>%n retry(s)</source>
        <translation>
            <numerusform>%n повтор</numerusform>
            <numerusform>%n повтори</numerusform>
            <numerusform>%n повторів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 bytes in %3, %4, %5</source>
        <translation>%1 з %2 байт за %3, %4, %5</translation>
    </message>
    <message>
        <source>%1 bytes in %2, %3, %4</source>
        <translation>%1 байт за %2, %3, %4</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>expected a whole number of seconds from 1 to %1, got &quot;%2&quot;</source>
        <translation>потрібне ціле число секунд від 1 до %1, а не «%2»</translation>
    </message>
    <message>
        <source>one port only (a load takes several)</source>
        <translation>лише один порт (кілька приймає тільки load)</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;</source>
        <translation>не вдається прочитати «%1»</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>бракує %1</translation>
    </message>
    <message>
        <source>%1: %2 required %3 missing</source>
        <translation>%1: бракує значення %3 (потрібно: %2)</translation>
    </message>
    <message>
        <source>%1 excludes %2</source>
        <translation>%1 не можна разом з %2</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>a command is needed (%1)</source>
        <translation>потрібна команда (%1)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>невідома команда «%1»</translation>
    </message>
    <message>
        <source>Run &quot;%1 --help&quot; for more.</source>
        <translation>Докладніше: «%1 --help».</translation>
    </message>
    <message>
        <source>expected %1, got &quot;%2&quot;</source>
        <translation>потрібно %1, а не «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no port</source>
        <translation>у «%1» немає жодного порту</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>«%1» вказано двічі</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to load</source>
        <translation>«%1» завеликий для завантаження</translation>
    </message>
    <message>
        <source>no serial port found</source>
        <translation>послідовних портів не знайдено</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>Завантажено %1</translation>
    </message>
    <message>
        <source>Load failed after %1</source>
        <translation>Завантаження не вдалося після %1</translation>
    </message>
    <message>
        <source>Load stopped after %1</source>
        <translation>Завантаження зупинено після %1</translation>
    </message>
    <message>
        <source>Received %1</source>
        <translation>Зчитано %1</translation>
    </message>
    <message>
        <source>Receive failed after %1</source>
        <translation>Зчитування не вдалося після %1</translation>
    </message>
    <message>
        <source>Receive stopped after %1</source>
        <translation>Зчитування зупинено після %1</translation>
    </message>
    <message>
        <source>Select in reciever menu &quot;Transfer programm&quot;</source>
        <translation>Виберіть у меню ресивера «Transfer programm»</translation>
    </message>
    <message>
        <source>No reaction from the receiver within %1 s</source>
        <translation>Ресивер не відповів за %1 с</translation>
    </message>
    <message>
        <source>%1 ports  %2 / %3 bytes</source>
        <translation>портів: %1  %2 / %3 байт</translation>
    </message>
    <message>
        <source>stopped (Ctrl-C)</source>
        <translation>зупинено (Ctrl-C)</translation>
    </message>
    <message>
        <source>port</source>
        <translation>порт</translation>
    </message>
    <message>
        <source>result</source>
        <translation>підсумок</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>time</source>
        <translation>час</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>швидкість</translation>
    </message>
    <message>
        <source>retries</source>
        <translation>повтори</translation>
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
        <translation>ПОМИЛКА</translation>
    </message>
    <message>
        <source>, serial number %1</source>
        <translation>, серійний номер %1</translation>
    </message>
    <message>
        <source>, USB id %1</source>
        <translation>, USB id %1</translation>
    </message>
    <message>
        <source>stable name: %1</source>
        <translation>постійне ім’я: %1</translation>
    </message>
    <message>
        <source>the system&apos;s console: the kernel writes its messages here</source>
        <translation>системна консоль: сюди ядро пише свої повідомлення</translation>
    </message>
    <message>
        <source>, stable name %1</source>
        <translation>, постійне ім’я %1</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>Зайвий аргумент: %1</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Зайві аргументи: %1</translation>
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
        <translation>PORT — послідовний порт, наприклад %1 (або його постійне ім’я з «ports»); список портів
дає «ports». Докладніше про кожну команду: «trovelin-cli КОМАНДА --help».

Рядки журналу йдуть у стандартний вивід, по одному, як їх показує вікно. Завантаження і
зчитування показують перебіг роботи в стандартному потоці помилок, якщо це термінал (байти,
відсотки, швидкість, скільки лишилось), і закінчуються там підсумковим рядком (байти, час,
середня швидкість, повтори). Ctrl-C зупиняє операцію, як кнопка «Abort» у вікні; друге
натискання одразу завершує програму.

Кожен рядок журналу також зберігається з датою, часом і портом у денний журнал у теці log/
теки стану (90 днів); кожна робота додає рядок до її records.csv. Тека стану: --state-dir DIR,
інакше $TROVELIN_STATE_DIR, інакше %2.

Код виходу: 0 — успішно, 1 — операція не вдалася, 2 — не відкривається порт або файл чи
хибний командний рядок.</translation>
    </message>
    <message>
        <source>The port names, the log, the state folder and the exit status: &quot;trovelin-cli --help&quot;.</source>
        <translation>Імена портів, журнал, тека стану і коди виходу: «trovelin-cli --help».</translation>
    </message>
    <message>
        <source>the serial port</source>
        <translation>послідовний порт</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Використання</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>ПАРАМЕТРИ</translation>
    </message>
    <message>
        <source>SUBCOMMAND</source>
        <translation>КОМАНДА</translation>
    </message>
    <message>
        <source>SUBCOMMANDS</source>
        <translation>КОМАНДИ</translation>
    </message>
    <message>
        <source>Positionals</source>
        <translation>Аргументи</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>ОБОВ’ЯЗКОВО</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Не можна разом з</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Потребує</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Команди</translation>
    </message>
    <message>
        <source>Trovelin&apos;s operations on a satellite receiver, from a shell.</source>
        <translation>Операції Trovelin із супутниковим ресивером з командного рядка.</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>показати версію програми і вийти</translation>
    </message>
    <message>
        <source>keep the log and the record of jobs in DIR</source>
        <translation>зберігати журнал і журнал робіт у теці DIR</translation>
    </message>
    <message>
        <source>the language of the messages: %1 (else $%2, else the system&apos;s)</source>
        <translation>мова повідомлень: %1 (інакше $%2, інакше мова системи)</translation>
    </message>
    <message>
        <source>list the serial ports, each with what it is</source>
        <translation>список послідовних портів і що це за порти</translation>
    </message>
    <message>
        <source>Each port&apos;s path, then what it is: for a USB adapter its maker, model, serial number and
USB id, and its stable name where it has one.</source>
        <translation>Шлях кожного порту і що це: для USB-адаптера виробник, модель, серійний номер і USB id,
а також постійне ім’я, якщо воно є.</translation>
    </message>
    <message>
        <source>print the list as JSON</source>
        <translation>вивести список у JSON</translation>
    </message>
    <message>
        <source>then print a line for each port that appears (+) or goes (-), until Ctrl-C;
with --json, one object a line</source>
        <translation>потім виводити рядок на кожен порт, що з’явився (+) або зник (-), до Ctrl-C;
з --json — по об’єкту на рядок</translation>
    </message>
    <message>
        <source>bring the boot loader to its prompt (&quot;Init boot&quot;)</source>
        <translation>викликати запрошення завантажувача («Init boot»)</translation>
    </message>
    <message>
        <source>Sends ESC for up to 10 s while you switch the receiver on; succeeds when the boot loader
shows its prompt.</source>
        <translation>Надсилає ESC до 10 с, поки ви вмикаєте ресивер; успішно, коли завантажувач покаже своє
запрошення.</translation>
    </message>
    <message>
        <source>erase the firmware; the boot loader stays (&quot;ERASE&quot;)</source>
        <translation>стерти прошивку; завантажувач лишається («ERASE»)</translation>
    </message>
    <message>
        <source>Sends the erase command, pauses 2 s, then waits for the receiver to react: 30 s, or SEC
seconds with --timeout.</source>
        <translation>Надсилає команду стирання, чекає 2 с, потім чекає відповіді ресивера: 30 с або SEC секунд
з --timeout.</translation>
    </message>
    <message>
        <source>wait SEC seconds for the reaction (default 30)</source>
        <translation>чекати відповіді SEC секунд (типово 30)</translation>
    </message>
    <message>
        <source>restart the receiver out of boot mode</source>
        <translation>перезапустити ресивер з режиму завантажувача</translation>
    </message>
    <message>
        <source>load a file into one receiver, or several at once (&quot;Load to IRD&quot;)</source>
        <translation>завантажити файл у ресивер або одразу в кілька («Load to IRD»)</translation>
    </message>
    <message>
        <source>FILE is a firmware image (UPDATE), SVEC channel data (--svec: UPDB) or Changhong channel or
key data at a flash base (--changhong BASE: CHDATAIMG).

With several ports (--port more than once, or --ports-from) the image goes into every
receiver at once, one thread a port: each log line starts with its port, a table at the end
gives each port&apos;s outcome (result, bytes, time, rate, retries, and why a load failed), and
the exit status is 0 only when every port took the image.</source>
        <translation>FILE — образ прошивки (UPDATE), канали SVEC (--svec: UPDB) або канали чи ключі Changhong
за адресою у флеш-пам’яті (--changhong BASE: CHDATAIMG).

З кількома портами (--port кілька разів або --ports-from) образ іде в усі ресивери одразу,
по потоку на порт: кожен рядок журналу починається з його порту, таблиця наприкінці дає
підсумок кожного порту (підсумок, байти, час, швидкість, повтори і причина невдачі), а код
виходу дорівнює 0, лише якщо образ прийняв кожен порт.</translation>
    </message>
    <message>
        <source>a serial port; once for each receiver</source>
        <translation>послідовний порт; по разу на кожен ресивер</translation>
    </message>
    <message>
        <source>the ports named in FILE, one a line (# starts a comment line)</source>
        <translation>порти з файлу FILE, по одному на рядок (# — рядок-коментар)</translation>
    </message>
    <message>
        <source>SVEC channel data (UPDB)</source>
        <translation>канали SVEC (UPDB)</translation>
    </message>
    <message>
        <source>Changhong data at flash base BASE, e.g. 1FC10000, 1FCE0000, 1FCFC000</source>
        <translation>дані Changhong за адресою BASE, наприклад 1FC10000, 1FCE0000, 1FCFC000</translation>
    </message>
    <message>
        <source>run &quot;init&quot; first</source>
        <translation>спершу виконати «init»</translation>
    </message>
    <message>
        <source>give up when the boot loader has not asked for the file within SEC seconds (default: wait until Ctrl-C)</source>
        <translation>припинити, якщо завантажувач не запросив файл за SEC секунд (типово чекати до Ctrl-C)</translation>
    </message>
    <message>
        <source>the file to load</source>
        <translation>файл для завантаження</translation>
    </message>
    <message>
        <source>take an image out of a source receiver into a file (&quot;Load from IRD&quot;)</source>
        <translation>зчитати образ із ресивера-джерела у файл («Load from IRD»)</translation>
    </message>
    <message>
        <source>Start &quot;Transfer programm&quot; in the source receiver&apos;s menu; FILE then receives the image it
announces.</source>
        <translation>Запустіть «Transfer programm» у меню ресивера-джерела; потім у FILE запишеться образ,
який він оголосить.</translation>
    </message>
    <message>
        <source>give up when the source has not sent a line of its dialogue within SEC seconds (default: wait until Ctrl-C)</source>
        <translation>припинити, якщо джерело не надіслало рядок діалогу за SEC секунд (типово чекати до Ctrl-C)</translation>
    </message>
    <message>
        <source>the file to store the image in</source>
        <translation>файл, у який записати образ</translation>
    </message>
    <message>
        <source>print the record of jobs, oldest first</source>
        <translation>вивести журнал робіт, від старих до нових</translation>
    </message>
    <message>
        <source>Each Init boot, ERASE, Restart, Load to IRD and Load from IRD of the window and of trovelin-cli,
from records.csv in the state folder: when, what, the port and its adapter, the file, its
bytes and SHA-256, the result and why.</source>
        <translation>Кожен Init boot, ERASE, Restart, Load to IRD і Load from IRD вікна і trovelin-cli з records.csv
у теці стану: коли, що, порт і його адаптер, файл, його байти і SHA-256, підсумок і причина.</translation>
    </message>
    <message>
        <source>print the records as JSON, one object each</source>
        <translation>вивести записи в JSON, по об’єкту на кожен</translation>
    </message>
    <message>
        <source>only the jobs started on DATE (YYYY-MM-DD) or later</source>
        <translation>лише роботи, почато в день DATE (РРРР-ММ-ДД) або пізніше</translation>
    </message>
    <message>
        <source>only the jobs on PORT</source>
        <translation>лише роботи на порту PORT</translation>
    </message>
    <message>
        <source>say why a port is missing, vanishes or will not open, and what mends it</source>
        <translation>сказати, чому порту немає, він зникає чи не відкривається, і як це виправити</translation>
    </message>
    <message>
        <source>Lists every USB serial adapter with its chip, its ports and its driver, then each problem found
with the command or step that mends it. Opens no port. Warnings (a program set to touch
adapters plugged in later, the console) do not count as problems.

Exit status: 0 when no problem is found, 1 when one is.</source>
        <translation>Перелічує всі USB-адаптери послідовного порту з їхнім чипом, портами і драйвером, потім
кожну знайдену проблему з командою чи кроком, що її виправить. Порти не відкриває.
Попередження (програма, налаштована чіпати адаптери, підключені пізніше; консоль) не
вважаються проблемами.

Код виходу: 0, якщо проблем не знайдено, 1, якщо знайдено.</translation>
    </message>
    <message>
        <source>print the adapters and findings as JSON</source>
        <translation>вивести адаптери і знахідки в JSON</translation>
    </message>
    <message>
        <source>look at PORT only: why it is missing or will not open</source>
        <translation>перевірити лише PORT: чому його немає чи він не відкривається</translation>
    </message>
</context>
<context>
    <name>Doctor</name>
    <message>
        <source>no port</source>
        <translation>немає порту</translation>
    </message>
    <message>
        <source>, no driver</source>
        <translation>, немає драйвера</translation>
    </message>
    <message>
        <source>, driver %1</source>
        <translation>, драйвер %1</translation>
    </message>
    <message>
        <source>, problem code %1</source>
        <translation>, код проблеми %1</translation>
    </message>
    <message>
        <source>%1 Mend: %2</source>
        <translation>%1 Рішення: %2</translation>
    </message>
    <message>
        <source>No USB serial adapter found.</source>
        <translation>USB-адаптерів послідовного порту не знайдено.</translation>
    </message>
    <message>
        <source>USB serial adapters:</source>
        <translation>USB-адаптери послідовного порту:</translation>
    </message>
    <message>
        <source>No problem found.</source>
        <translation>Проблем не знайдено.</translation>
    </message>
    <message>
        <source>No problem found; only the warnings below.</source>
        <translation>Проблем не знайдено; лише попередження нижче.</translation>
    </message>
    <message>
        <source>Warning (%1): %2</source>
        <translation>Попередження (%1): %2</translation>
    </message>
    <message>
        <source>Problem (%1): %2</source>
        <translation>Проблема (%1): %2</translation>
    </message>
    <message>
        <source>Mend: %1</source>
        <translation>Рішення: %1</translation>
    </message>
    <message>
        <source>Not seen here: %1</source>
        <translation>Тут не видно: %1</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>start</source>
        <translation>початок</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>операція</translation>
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
        <translation>підсумок</translation>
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
        <translation>не вдається прочитати «%1»</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>не вдається прочитати «%1»: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: it is a folder</source>
        <translation>не вдається прочитати «%1»: це тека</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a real date</source>
        <translation>«%1» — такої дати немає</translation>
    </message>
    <message>
        <source>expected a date as YYYY-MM-DD, got &quot;%1&quot;</source>
        <translation>потрібна дата у вигляді РРРР-ММ-ДД, а не «%1»</translation>
    </message>
    <message>
        <source>the record of jobs cannot be read: %1</source>
        <translation>журнал робіт не читається: %1</translation>
    </message>
    <message>
        <source>no folder for it (%1)</source>
        <translation>для нього немає теки (%1)</translation>
    </message>
    <message>
        <source>no job recorded yet in &quot;%1&quot;</source>
        <translation>у «%1» ще немає жодної роботи</translation>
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
