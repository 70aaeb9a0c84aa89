<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HabitsDetail</name>
    <message numerus="yes">
        <source>Streak %n day(s), best %1</source>
        <extracomment>Read out: the selected habit has been done %n days in a row; its longest run was %1 days.</extracomment>
        <translation>
            <numerusform>Streak %n day, best %1</numerusform>
            <numerusform>Streak %n days, best %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsHeatmap</name>
    <message numerus="yes">
        <source>%4, last 26 weeks: %n day(s) done, %1 partly, %2 missed, %3 skipped</source>
        <extracomment>The heat map read out: %4 whose days (a habit&apos;s name, or all habits); %n days done, %1 partly done, %2 missed, %3 skipped.</extracomment>
        <translation>
            <numerusform>%4, last 26 weeks: %n day done, %1 partly, %2 missed, %3 skipped</numerusform>
            <numerusform>%4, last 26 weeks: %n days done, %1 partly, %2 missed, %3 skipped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HabitsRow</name>
    <message numerus="yes">
        <source>%2, %1, streak %n day(s)</source>
        <extracomment>A habit&apos;s row read out: %2 its name, %1 how it stands today (&quot;done today&quot;), then how many days in a row it has been done.</extracomment>
        <translation>
            <numerusform>%2, %1, streak %n day</numerusform>
            <numerusform>%2, %1, streak %n days</numerusform>
        </translation>
    </message>
</context>
</TS>
