<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BreatheView</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 for %n minute(s)</source>
        <extracomment>What Start begins: %1 the pattern (&quot;Box&quot;), %n the session&apos;s minutes</extracomment>
        <translation>
            <numerusform>%1 for %n minute</numerusform>
            <numerusform>%1 for %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsSummary</name>
    <message numerus="yes">
        <source>Time by category: %n category(s), %1 in all</source>
        <extracomment>The donut for a screen reader: %n slices, %1 the time in all (&quot;3h 05m&quot;)</extracomment>
        <translation>
            <numerusform>Time by category: %n category, %1 in all</numerusform>
            <numerusform>Time by category: %n categories, %1 in all</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimersView</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n minute(s)</source>
        <translation>
            <numerusform>Add %n minute</numerusform>
            <numerusform>Add %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantrel::BreatheEngine</name>
    <message numerus="yes">
        <source>%1 · %n breath(s)</source>
        <extracomment>The session so far: %1 its length (&quot;1 min 4 s&quot;), %n the breaths taken</extracomment>
        <translation>
            <numerusform>%1 · %n breath</numerusform>
            <numerusform>%1 · %n breaths</numerusform>
        </translation>
    </message>
</context>
</TS>
