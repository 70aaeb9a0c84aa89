<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</TS>
