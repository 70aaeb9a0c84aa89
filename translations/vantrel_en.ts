<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ClipboardText</name>
    <message numerus="yes">
        <source>%n files: %1</source>
        <extracomment>A copied list of files: how many, then the first of their paths (%1)</extracomment>
        <translation>
            <numerusform>%n file: %1</numerusform>
            <numerusform>%n files: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n clips</source>
        <extracomment>Beside the Undo button, after the whole clipboard history was cleared</extracomment>
        <translation>
            <numerusform>Cleared %n clip</numerusform>
            <numerusform>Cleared %n clips</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantrel::StoreWrites</name>
    <message numerus="yes">
        <source>Couldn&apos;t save %n entries yet — %1. They are kept and tried again.</source>
        <extracomment>%1 is the reason (&quot;the data file is read-only&quot;)</extracomment>
        <translation>
            <numerusform>Couldn&apos;t save %n entry yet — %1. It is kept and tried again.</numerusform>
            <numerusform>Couldn&apos;t save %n entries yet — %1. They are kept and tried again.</numerusform>
        </translation>
    </message>
</context>
</TS>
