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
    <message>
        <source>if it is the image all the same, load it with --force</source>
        <translation>якщо це все ж образ, завантажте його з --force</translation>
    </message>
    <message>
        <source>%1; --force loads it all the same</source>
        <translation>%1; завантажується все одно (--force)</translation>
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
    <message>
        <source>FILE is checked before anything goes to the line: an empty file, one too large to announce,
and one whose first bytes show an archive, a compressed file, a web page, a document or a
program are refused with exit status 2, and nothing is sent, not even --init&apos;s ESC. --force
loads the last kind all the same.</source>
        <translation>FILE перевіряється до того, як щось піде в порт: порожній файл, файл, більший, ніж можна
оголосити, і файл, чиї перші байти видають архів, стиснений файл, вебсторінку, документ або
програму, відхиляються з кодом виходу 2, і нічого не надсилається, навіть ESC від --init.
З --force файл останнього роду все одно завантажується.</translation>
    </message>
    <message>
        <source>load FILE even when it looks like an archive, a web page, a document or a program
(never an empty file or one too large to announce)</source>
        <translation>завантажити FILE, навіть якщо він схожий на архів, вебсторінку, документ або програму
(але не порожній файл і не завеликий)</translation>
    </message>
    <message>
        <source>only the jobs of one image: its SHA-256 (64 hexadecimal digits) or a file,
which is hashed</source>
        <translation>лише роботи з одним образом: його SHA-256 (64 шістнадцяткові цифри) або файл,
суму якого буде обчислено</translation>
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
    <message>
        <source>USB serial adapter</source>
        <translation>USB-адаптер послідовного порту</translation>
    </message>
    <message>
        <source>%1 (USB id %2)</source>
        <translation>%1 (USB id %2)</translation>
    </message>
    <message>
        <source>%1 (USB id %2) in USB port %3</source>
        <translation>%1 (USB id %2) у USB-порту %3</translation>
    </message>
    <message>
        <source>If no braille display is used, remove brltty (sudo apt remove brltty); or keep it off the adapters: %1sudo systemctl mask brltty-udev.service; sudo systemctl stop brltty.</source>
        <translation>Якщо брайлівський дисплей не потрібен, видаліть brltty (sudo apt remove brltty); або не пускайте його до адаптерів: %1sudo systemctl mask brltty-udev.service; sudo systemctl stop brltty.</translation>
    </message>
    <message>
        <source>a program (process %1)</source>
        <translation>програма (процес %1)</translation>
    </message>
    <message>
        <source>%1 (process %2), the modem manager</source>
        <translation>%1 (процес %2), менеджер модемів</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (процес %2)</translation>
    </message>
    <message>
        <source>a program, probably brltty (process %1)</source>
        <translation>програма, імовірно brltty (процес %1)</translation>
    </message>
    <message>
        <source>a program (run trovelin-cli doctor with sudo to see which)</source>
        <translation>програма (яка — покаже sudo trovelin-cli doctor)</translation>
    </message>
    <message>
        <source>The %1 has no port: %2 took it over through %3, which unbinds its serial driver.</source>
        <translation>Адаптер %1 не має порту: його забрали через %3, що відключає його драйвер порту. Хто забрав: %2.</translation>
    </message>
    <message>
        <source>%1 Then unplug the adapter and plug it in again (its driver does not take it back by itself).</source>
        <translation>%1 Потім вийміть адаптер і вставте знову (сам драйвер його назад не підхопить).</translation>
    </message>
    <message>
        <source>that program</source>
        <translation>цю програму</translation>
    </message>
    <message>
        <source>Close %1 (or: kill %2), then unplug the adapter and plug it in again (its driver does not take it back by itself).</source>
        <translation>Закрийте %1 (або: kill %2), потім вийміть адаптер і вставте знову (сам драйвер його назад не підхопить).</translation>
    </message>
    <message>
        <source>Close the program that uses the adapter, then unplug the adapter and plug it in again (its driver does not take it back by itself).</source>
        <translation>Закрийте програму, що зайняла адаптер, потім вийміть адаптер і вставте знову (сам драйвер його назад не підхопить).</translation>
    </message>
    <message>
        <source>The FTDI chip in USB port %1 has product id 0000: a vendor driver found it to be a counterfeit and overwrote its id, so no driver takes it.</source>
        <translation>Чип FTDI у USB-порту %1 має код продукту 0000: драйвер виробника визнав його підробкою і затер код, тому жоден драйвер його не бере.</translation>
    </message>
    <message>
        <source>To use it on Linux: sudo modprobe ftdi_sio; echo 0403 0000 | sudo tee /sys/bus/usb-serial/drivers/ftdi_sio/new_id (again after each restart); or write its product id back to 6001 with an FTDI EEPROM tool.</source>
        <translation>Щоб працювати з ним у Linux: sudo modprobe ftdi_sio; echo 0403 0000 | sudo tee /sys/bus/usb-serial/drivers/ftdi_sio/new_id (знову після кожного перезапуску); або поверніть код продукту 6001 програмою для EEPROM FTDI.</translation>
    </message>
    <message>
        <source>The %1 has no port: no driver has taken it; its module %2 is not loaded.</source>
        <translation>Адаптер %1 не має порту: його не взяв жоден драйвер; модуль %2 не завантажено.</translation>
    </message>
    <message>
        <source>The %1 has no port: no driver has taken it; kernel %2 has no module %3.</source>
        <translation>Адаптер %1 не має порту: його не взяв жоден драйвер; у ядрі %2 немає модуля %3.</translation>
    </message>
    <message>
        <source>The %1 has no port: no driver has taken it; kernel %2 has no module %3 and no other module for its id.</source>
        <translation>Адаптер %1 не має порту: його не взяв жоден драйвер; у ядрі %2 немає модуля %3 та іншого модуля для його id.</translation>
    </message>
    <message>
        <source>Install the kernel&apos;s driver modules (on Ubuntu: sudo apt install linux-modules-extra-%1), then plug the adapter in again.</source>
        <translation>Встановіть модулі драйверів ядра (в Ubuntu: sudo apt install linux-modules-extra-%1), потім вставте адаптер знову.</translation>
    </message>
    <message>
        <source>The %1 has no port: no driver has taken it, although its driver %2 is loaded.</source>
        <translation>Адаптер %1 не має порту: його не взяв жоден драйвер, хоча драйвер %2 завантажено.</translation>
    </message>
    <message>
        <source>Unplug the adapter and plug it in again.</source>
        <translation>Вийміть адаптер і вставте знову.</translation>
    </message>
    <message>
        <source>%1 belongs to group %2 (%3), and only its owner may open it.</source>
        <translation>%1 належить групі %2 (%3), і відкрити його може лише власник.</translation>
    </message>
    <message>
        <source>Give it a group with a udev rule (GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;), or run as its owner.</source>
        <translation>Дайте йому групу правилом udev (GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;) або запускайте від імені власника.</translation>
    </message>
    <message>
        <source>%1 belongs to group %2 (%3): %4 was added to %2, but this login started before that.</source>
        <translation>%1 належить групі %2 (%3): %4 додано до %2, але цей сеанс почато раніше.</translation>
    </message>
    <message>
        <source>Log out and in again (or restart the computer).</source>
        <translation>Вийдіть із системи і увійдіть знову (або перезапустіть комп’ютер).</translation>
    </message>
    <message>
        <source>%1 belongs to group %2 (%3), and %4 is not in that group.</source>
        <translation>%1 належить групі %2 (%3), а %4 не входить до цієї групи.</translation>
    </message>
    <message>
        <source>sudo usermod -aG %1 %2, then log out and in again.</source>
        <translation>sudo usermod -aG %1 %2, потім вийдіть із системи і увійдіть знову.</translation>
    </message>
    <message>
        <source>%1 is in use by %2.</source>
        <translation>%1 зайнято: %2.</translation>
    </message>
    <message>
        <source>sudo systemctl stop ModemManager (to keep it off for good: sudo systemctl disable ModemManager).</source>
        <translation>sudo systemctl stop ModemManager (щоб вимкнути назавжди: sudo systemctl disable ModemManager).</translation>
    </message>
    <message>
        <source>Close %1, or end it: kill %2.</source>
        <translation>Закрийте %1 або завершіть: kill %2.</translation>
    </message>
    <message>
        <source>%1 has no UART behind it: the kernel keeps the name, but found no serial hardware there.</source>
        <translation>За %1 немає UART: ім’я в ядрі є, але самого порту ядро там не знайшло.</translation>
    </message>
    <message>
        <source>Choose another port (trovelin-cli ports lists those that exist).</source>
        <translation>Виберіть інший порт (наявні показує trovelin-cli ports).</translation>
    </message>
    <message>
        <source>%1 is the system&apos;s console: the kernel writes its messages there, and a login may run on it.</source>
        <translation>%1 — системна консоль: ядро пише туди свої повідомлення, і на ньому може працювати вхід у систему.</translation>
    </message>
    <message>
        <source>Use another port, or take console=%1 off the kernel&apos;s command line.</source>
        <translation>Візьміть інший порт або приберіть console=%1 з командного рядка ядра.</translation>
    </message>
    <message>
        <source>ModemManager runs (process %1): it may open a new adapter&apos;s port and send it modem commands, which upsets a boot loader and holds the port for seconds.</source>
        <translation>Працює ModemManager (процес %1): він може відкрити порт нового адаптера і слати туди команди модему, а це збиває завантажувач і займає порт на секунди.</translation>
    </message>
    <message>
        <source>ModemManager is enabled: it may open a new adapter&apos;s port and send it modem commands, which upsets a boot loader and holds the port for seconds.</source>
        <translation>ModemManager увімкнено: він може відкрити порт нового адаптера і слати туди команди модему, а це збиває завантажувач і займає порт на секунди.</translation>
    </message>
    <message>
        <source>If no modem is used: sudo systemctl disable --now ModemManager.</source>
        <translation>Якщо модем не потрібен: sudo systemctl disable --now ModemManager.</translation>
    </message>
    <message>
        <source>brltty&apos;s udev rules (%1) make it take over USB serial adapters plugged in later (CH340, CP210x, FTDI): their port vanishes a moment after it appears.</source>
        <translation>Правила udev від brltty (%1) змушують його захоплювати USB-адаптери, підключені пізніше (CH340, CP210x, FTDI): їхній порт зникає одразу після появи.</translation>
    </message>
    <message>
        <source>USB devices: this system shows no USB bus (/sys/bus/usb), as in a container or a machine without USB</source>
        <translation>USB-пристрої: у системі не видно шини USB (/sys/bus/usb), як у контейнері чи на машині без USB</translation>
    </message>
    <message>
        <source>which of other users&apos; programs (brltty, ModemManager) have a port or an adapter open: sudo trovelin-cli doctor shows them</source>
        <translation>які програми інших користувачів (brltty, ModemManager) тримають порт чи адаптер: їх покаже sudo trovelin-cli doctor</translation>
    </message>
    <message>
        <source>The %1 has a port, but no node %2.</source>
        <translation>Адаптер %1 має порт, але немає вузла %2.</translation>
    </message>
    <message>
        <source>Check that udev runs (systemctl status systemd-udevd), then plug the adapter in again.</source>
        <translation>Перевірте, що udev працює (systemctl status systemd-udevd), потім вставте адаптер знову.</translation>
    </message>
    <message>
        <source>There is no %1.</source>
        <translation>%1 не існує.</translation>
    </message>
    <message>
        <source>Plug the adapter in, or choose a port that exists (trovelin-cli ports lists them).</source>
        <translation>Вставте адаптер або виберіть наявний порт (їх показує trovelin-cli ports).</translation>
    </message>
    <message>
        <source>which program holds a COM port: Windows tells a program only that a port is taken, when it tries to open it, and never which program has it; the doctor opens no port</source>
        <translation>яка програма тримає COM-порт: Windows повідомляє лише, що порт зайнято, коли його пробують відкрити, і ніколи — ким; doctor порти не відкриває</translation>
    </message>
    <message>
        <source>USB serial adapters, their drivers and problem codes: Wine has no Windows drivers for them, reports no device&apos;s status or problem code, and maps its COM ports to the host&apos;s devices</source>
        <translation>USB-адаптери, їхні драйвери і коди проблем: у Wine немає драйверів Windows для них, він не повідомляє стан пристроїв і коди проблем, а його COM-порти ведуть на пристрої хоста</translation>
    </message>
    <message>
        <source>whether a COM port is present: Wine&apos;s list of ports leaves out ports mapped to the host&apos;s devices after it started</source>
        <translation>чи є COM-порт: у списку портів Wine немає портів, пов’язаних із пристроями хоста після його запуску</translation>
    </message>
    <message>
        <source>whether the port is present: %1</source>
        <translation>чи є порт: %1</translation>
    </message>
    <message>
        <source>WCH&apos;s CH343SER driver (wch-ic.com, CH343SER.EXE)</source>
        <translation>драйвер CH343SER від WCH (wch-ic.com, CH343SER.EXE)</translation>
    </message>
    <message>
        <source>FTDI&apos;s VCP driver (ftdichip.com, Drivers, VCP Drivers)</source>
        <translation>драйвер VCP від FTDI (ftdichip.com, Drivers, VCP Drivers)</translation>
    </message>
    <message>
        <source>WCH&apos;s CH341SER driver (wch-ic.com, CH341SER.EXE)</source>
        <translation>драйвер CH341SER від WCH (wch-ic.com, CH341SER.EXE)</translation>
    </message>
    <message>
        <source>Prolific&apos;s PL23XX driver (prolific.com.tw, PL23XX Windows driver)</source>
        <translation>драйвер PL23XX від Prolific (prolific.com.tw, PL23XX Windows driver)</translation>
    </message>
    <message>
        <source>Silicon Labs&apos; CP210x VCP driver (silabs.com, CP210x USB to UART Bridge VCP Drivers)</source>
        <translation>драйвер CP210x VCP від Silicon Labs (silabs.com, CP210x USB to UART Bridge VCP Drivers)</translation>
    </message>
    <message>
        <source>the driver of the board&apos;s maker</source>
        <translation>драйвер від виробника плати</translation>
    </message>
    <message>
        <source>Reinstall its driver: in the Device Manager, right-click the adapter, Uninstall device (tick &quot;Delete the driver software for this device&quot; where it is offered), unplug the adapter, install %1, and plug the adapter in again.</source>
        <translation>Перевстановіть драйвер: у Диспетчері пристроїв клацніть адаптер правою кнопкою, «Видалити пристрій» (позначте «Видалити драйвер для цього пристрою», якщо запропоновано), вийміть адаптер, встановіть %1 і вставте адаптер знову.</translation>
    </message>
    <message>
        <source>Windows 10 and 11 have its driver built in (usbser): in the Device Manager, right-click the adapter (under &quot;Other devices&quot;), Update driver, Search automatically for drivers. On Windows 7 and 8 install %1 (an .inf file), then unplug the adapter and plug it in again.</source>
        <translation>У Windows 10 і 11 його драйвер вбудовано (usbser): у Диспетчері пристроїв клацніть адаптер правою кнопкою (в «Інші пристрої»), «Оновити драйвер», «Автоматичний пошук драйверів». У Windows 7 і 8 встановіть %1 (файл .inf), потім вийміть адаптер і вставте знову.</translation>
    </message>
    <message>
        <source>Install %1. Windows Update often has it: Settings, Windows Update, Advanced options, Optional updates, Driver updates (on Windows 7 and 8: in the Device Manager, right-click the adapter (under &quot;Other devices&quot;), Update driver, Search automatically for drivers). Then unplug the adapter and plug it in again.</source>
        <translation>Встановіть %1. Часто він є у Windows Update: «Параметри», «Windows Update», «Додаткові параметри», «Необов’язкові оновлення», «Оновлення драйверів» (у Windows 7 і 8: у Диспетчері пристроїв клацніть адаптер правою кнопкою (в «Інші пристрої»), «Оновити драйвер», «Автоматичний пошук драйверів»). Потім вийміть адаптер і вставте знову.</translation>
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
        <translation>%1 не приймає цей адаптер PL2303 (код проблеми 10, пристрій не запускається): драйвери Prolific від версії 3.4 не працюють зі старими чипами PL2303HXA і PL2303XA та багатьма копіями PL2303, а нові, за повідомленнями, відкидають і PL2303TA у Windows 11.</translation>
    </message>
    <message>
        <source>Install Prolific&apos;s older driver 3.3.2.102, which serves these chips, and choose it for the adapter so that Windows Update does not put the new one back (Device Manager, right-click the adapter, Update driver, Browse my computer for drivers, Let me pick, version 3.3.2.102); or use an adapter with another chip (FTDI, Silicon Labs CP210x, WCH CH340).</source>
        <translation>Встановіть старий драйвер Prolific 3.3.2.102, що працює з цими чипами, і виберіть його для адаптера, щоб Windows Update не повернув новий (Диспетчер пристроїв, правою кнопкою по адаптеру, «Оновити драйвер», «Знайти драйвери на цьому комп’ютері», «Вибрати драйвер зі списку», версія 3.3.2.102); або візьміть адаптер на іншому чипі (FTDI, Silicon Labs CP210x, WCH CH340).</translation>
    </message>
    <message>
        <source>Windows has not configured the adapter (%1).</source>
        <translation>Windows не налаштувала адаптер (%1).</translation>
    </message>
    <message>
        <source>The adapter&apos;s driver may be damaged, or Windows is short of memory (%1).</source>
        <translation>Драйвер адаптера, можливо, пошкоджено, або Windows бракує пам’яті (%1).</translation>
    </message>
    <message>
        <source>Windows could not start the adapter (%1).</source>
        <translation>Windows не змогла запустити адаптер (%1).</translation>
    </message>
    <message>
        <source>Windows asks for the adapter&apos;s driver to be installed again (%1).</source>
        <translation>Windows просить перевстановити драйвер адаптера (%1).</translation>
    </message>
    <message>
        <source>Windows&apos; record of the adapter in the registry is damaged (%1).</source>
        <translation>Запис про адаптер у реєстрі Windows пошкоджено (%1).</translation>
    </message>
    <message>
        <source>Windows is removing the adapter (%1).</source>
        <translation>Windows видаляє адаптер (%1).</translation>
    </message>
    <message>
        <source>The adapter is disabled in the Device Manager (%1).</source>
        <translation>Адаптер вимкнено в Диспетчері пристроїв (%1).</translation>
    </message>
    <message>
        <source>The adapter is not working, or not all of its drivers are installed (%1).</source>
        <translation>Адаптер не працює, або встановлено не всі його драйвери (%1).</translation>
    </message>
    <message>
        <source>Windows cannot load the adapter&apos;s driver (%1).</source>
        <translation>Windows не може завантажити драйвер адаптера (%1).</translation>
    </message>
    <message>
        <source>The adapter&apos;s driver is damaged or missing (%1).</source>
        <translation>Драйвер адаптера пошкоджено або його немає (%1).</translation>
    </message>
    <message>
        <source>Windows stopped the adapter because it reported a fault (%1): a poor cable or USB socket, too little power, a faulty adapter, or a copy of the chip that its driver refuses.</source>
        <translation>Windows зупинила адаптер, бо він повідомив про збій (%1): поганий кабель чи USB-роз’єм, мало живлення, несправний адаптер або копія чипа, яку драйвер відкидає.</translation>
    </message>
    <message>
        <source>The adapter is not plugged in; Windows remembers it from before (%1).</source>
        <translation>Адаптер не підключено; Windows пам’ятає його з минулого разу (%1).</translation>
    </message>
    <message>
        <source>Windows refuses the adapter&apos;s driver because it cannot verify the driver&apos;s signature (%1).</source>
        <translation>Windows відкидає драйвер адаптера, бо не може перевірити його підпис (%1).</translation>
    </message>
    <message>
        <source>Unplug the adapter and plug it in again, into a USB socket of the computer itself rather than a hub. If that does not mend it: %1</source>
        <translation>Вийміть адаптер і вставте знову — у USB-роз’єм самого комп’ютера, а не хаба. Якщо не допоможе: %1</translation>
    </message>
    <message>
        <source>Close some programs or restart Windows. If that does not mend it: %1</source>
        <translation>Закрийте частину програм або перезапустіть Windows. Якщо не допоможе: %1</translation>
    </message>
    <message>
        <source>Wait a few seconds and look again; if it stays so, restart Windows.</source>
        <translation>Зачекайте кілька секунд і перевірте знову; якщо так і лишиться, перезапустіть Windows.</translation>
    </message>
    <message>
        <source>In the Device Manager, right-click the adapter, Enable device.</source>
        <translation>У Диспетчері пристроїв клацніть адаптер правою кнопкою, «Увімкнути пристрій».</translation>
    </message>
    <message>
        <source>Unplug the adapter and plug it into a USB socket of the computer itself (not a hub), with another cable if there is one; if the problem stays, use another adapter.</source>
        <translation>Вийміть адаптер і вставте в USB-роз’єм самого комп’ютера (не хаба), за можливості іншим кабелем; якщо проблема лишиться, візьміть інший адаптер.</translation>
    </message>
    <message>
        <source>Plug the adapter in.</source>
        <translation>Підключіть адаптер.</translation>
    </message>
    <message>
        <source>Install the chip maker&apos;s signed driver, %1, or the one Windows Update offers, and plug the adapter in again.</source>
        <translation>Встановіть підписаний драйвер виробника чипа, %1, або той, що пропонує Windows Update, і вставте адаптер знову.</translation>
    </message>
    <message>
        <source>problem code %1</source>
        <translation>код проблеми %1</translation>
    </message>
    <message>
        <source>Windows has no driver installed for the adapter, so it gives no COM port (%1).</source>
        <translation>У Windows не встановлено драйвер адаптера, тому COM-порту немає (%1).</translation>
    </message>
    <message>
        <source>The Device Manager reports a problem with the adapter (%1).</source>
        <translation>Диспетчер пристроїв повідомляє про проблему з адаптером (%1).</translation>
    </message>
    <message>
        <source>The adapter&apos;s Properties in the Device Manager say what the code means. Most such problems go when you reinstall its driver: in the Device Manager, right-click the adapter, Uninstall device (tick &quot;Delete the driver software for this device&quot; where it is offered), unplug the adapter, install %1, and plug the adapter in again.</source>
        <translation>Що означає код, написано у властивостях адаптера в Диспетчері пристроїв. Більшість таких проблем зникає після перевстановлення драйвера: у Диспетчері пристроїв клацніть адаптер правою кнопкою, «Видалити пристрій» (позначте «Видалити драйвер для цього пристрою», якщо запропоновано), вийміть адаптер, встановіть %1 і вставте адаптер знову.</translation>
    </message>
    <message>
        <source>WCH&apos;s CH340 driver 3.8.2023.02, which Windows Update installed in 2023, is reported by users to stop some CH340 adapters from working (problem code 10, or a port that opens but passes no bytes), mostly ones with copied chips; WCH has not confirmed it.</source>
        <translation>Драйвер CH340 від WCH версії 3.8.2023.02, який Windows Update ставив у 2023 році, за повідомленнями користувачів виводить з ладу деякі адаптери CH340 (код проблеми 10 або порт відкривається, але байти не йдуть), здебільшого з копіями чипа; WCH цього не підтвердила.</translation>
    </message>
    <message>
        <source>If this adapter fails: in the Device Manager, the adapter&apos;s Properties, Driver, Roll Back Driver; or install WCH&apos;s CH341SER version 3.5.2019.1, reported to work with them, and choose it under Update driver, Browse my computer for drivers, Let me pick.</source>
        <translation>Якщо адаптер не працює: у Диспетчері пристроїв «Властивості» адаптера, «Драйвер», «Відкотити драйвер»; або встановіть CH341SER від WCH версії 3.5.2019.1, який, за повідомленнями, з ними працює, і виберіть його через «Оновити драйвер», «Знайти драйвери на цьому комп’ютері», «Вибрати драйвер зі списку».</translation>
    </message>
    <message>
        <source>Another program has %1 open: Windows lets one program at a time use a COM port, and does not say which one has it.</source>
        <translation>%1 відкрито іншою програмою: Windows дає COM-порт лише одній програмі за раз і не каже, якій саме.</translation>
    </message>
    <message>
        <source>Close the program that uses it (a terminal such as PuTTY or Tera Term, another flasher, an IDE&apos;s serial monitor, a phone sync tool), then open the port again; if no such program is open, unplug the adapter and plug it in again.</source>
        <translation>Закрийте програму, що його зайняла (термінал на кшталт PuTTY чи Tera Term, інший прошивальник, монітор порту в IDE, програму синхронізації телефону), і відкрийте порт знову; якщо такої програми немає, вийміть адаптер і вставте знову.</translation>
    </message>
    <message>
        <source>%1 is not present: no device on this PC gives that port now.</source>
        <translation>%1 немає: зараз жоден пристрій цього комп’ютера не дає такого порту.</translation>
    </message>
    <message>
        <source>Plug the adapter in and see which port it gets: the Device Manager lists the ports under &quot;Ports (COM &amp; LPT)&quot;, and trovelin-cli ports lists them too.</source>
        <translation>Підключіть адаптер і подивіться, який порт він отримає: Диспетчер пристроїв показує порти в розділі «Порти (COM і LPT)», їх також показує trovelin-cli ports.</translation>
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
