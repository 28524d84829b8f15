<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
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
