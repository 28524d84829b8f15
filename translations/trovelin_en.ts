<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Cli</name>
    <message numerus="yes">
        <source>%n retry(s)</source>
        <translation>
            <numerusform>%n retry</numerusform>
            <numerusform>%n retries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageCheck</name>
    <message numerus="yes">
        <source>&quot;%1&quot; is too large to load: %n byte(s), at most 4 GiB - 1</source>
        <translation>
            <numerusform>&quot;%1&quot; is too large to load: %n byte, at most 4 GiB - 1</numerusform>
            <numerusform>&quot;%1&quot; is too large to load: %n bytes, at most 4 GiB - 1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImageHistory</name>
    <message numerus="yes">
        <source>loaded %n time(s) before, last on %1 into %2: %3</source>
        <translation>
            <numerusform>loaded %n time before, last on %1 into %2: %3</numerusform>
            <numerusform>loaded %n times before, last on %1 into %2: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message numerus="yes">
        <source>&quot;%1&quot;: %n byte(s), SHA-256 %2</source>
        <translation>
            <numerusform>&quot;%1&quot;: %n byte, SHA-256 %2</numerusform>
            <numerusform>&quot;%1&quot;: %n bytes, SHA-256 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were dropped here: the disk was behind</source>
        <translation>
            <numerusform>%n entry was dropped here: the disk was behind</numerusform>
            <numerusform>%n entries were dropped here: the disk was behind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The log file and the record of jobs are not finished: the disk did not answer, %n entries are not written</source>
        <translation>
            <numerusform>The log file and the record of jobs are not finished: the disk did not answer, %n entry is not written</numerusform>
            <numerusform>The log file and the record of jobs are not finished: the disk did not answer, %n entries are not written</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message numerus="yes">
        <source>[... %n more bytes ...]</source>
        <translation>
            <numerusform>[... %n more byte ...]</numerusform>
            <numerusform>[... %n more bytes ...]</numerusform>
        </translation>
    </message>
</context>
</TS>
