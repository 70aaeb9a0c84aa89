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
    <name>CaloriesProgress</name>
    <message numerus="yes">
        <source>Last 7 days: within the budget on %n day(s)</source>
        <extracomment>Name of the week chart for a screen reader</extracomment>
        <translation>
            <numerusform>Last 7 days: within the budget on %n day</numerusform>
            <numerusform>Last 7 days: within the budget on %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) under 40% of budget skipped (grey bars). Use ‹ to fill them in.</source>
        <extracomment>Under the deficits; ‹ is the button for the day before, next to the day&apos;s name</extracomment>
        <translation>
            <numerusform>%n day under 40% of budget skipped (grey bar). Use ‹ to fill it in.</numerusform>
            <numerusform>%n days under 40% of budget skipped (grey bars). Use ‹ to fill them in.</numerusform>
        </translation>
    </message>
</context>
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
    <name>DataTransfer</name>
    <message numerus="yes">
        <source>Exported %1 from %Ln table(s) to %2.</source>
        <extracomment>%1 is a number of rows (&quot;12 rows&quot;), %Ln of tables, %2 a quoted file or folder name.</extracomment>
        <translation>
            <numerusform>Exported %1 from %Ln table to %2.</numerusform>
            <numerusform>Exported %1 from %Ln tables to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <extracomment>A number of table rows, as part of a sentence such as &quot;Imported 12 rows.&quot;</extracomment>
        <translation>
            <numerusform>%Ln row</numerusform>
            <numerusform>%Ln rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A number of minutes, abbreviated (&quot;25 min&quot;).</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <extracomment>A number of whole hours, abbreviated (&quot;2 h&quot;).</extracomment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n s</source>
        <extracomment>A number of seconds, abbreviated (&quot;39 s&quot;).</extracomment>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeatureCommand</name>
    <message numerus="yes">
        <source>%1 takes %n argument(s), not %2</source>
        <extracomment>%1 is a D-Bus method name, %n how many arguments it takes, %2 how many it got.</extracomment>
        <translation>
            <numerusform>%1 takes %n argument, not %2</numerusform>
            <numerusform>%1 takes %n arguments, not %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1s are named “%2”</source>
        <extracomment>%n is how many, at least four; %1 the kind of thing named, such as &quot;project&quot;; %2 the name.</extracomment>
        <translation>
            <numerusform>%n %1 is named “%2”</numerusform>
            <numerusform>%n %1s are named “%2”</numerusform>
        </translation>
    </message>
</context>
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
<context>
    <name>HydrationView</name>
    <message numerus="yes">
        <source>Last 7 days: goal met on %n day(s)</source>
        <extracomment>Name of the week chart for a screen reader</extracomment>
        <translation>
            <numerusform>Last 7 days: goal met on %n day</numerusform>
            <numerusform>Last 7 days: goal met on %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <extracomment>Days in a row the water goal was met</extracomment>
        <translation>
            <numerusform>%n day streak</numerusform>
            <numerusform>%n day streak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>best %n day(s)</source>
        <extracomment>The longest streak for a screen reader</extracomment>
        <translation>
            <numerusform>best %n day</numerusform>
            <numerusform>best %n days</numerusform>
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
<context>
    <name>vantrel::HydrationStore</name>
    <message numerus="yes">
        <source>%n millilitre(s)</source>
        <extracomment>An amount of water read by a screen reader, such as &quot;250 millilitres&quot;</extracomment>
        <translation>
            <numerusform>%n millilitre</numerusform>
            <numerusform>%n millilitres</numerusform>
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
