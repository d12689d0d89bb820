<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The program's English words where a count chooses them: each message's source text names
     the count %n, and its forms here say it for one and for many. -->
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>varnhold::SheetsAndCasts</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n tile</numerusform>
            <numerusform>%n tiles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1 would be replaced by the new cast, the first %2.</source>
        <translation>
            <numerusform>%n file in %1 would be replaced by the new cast: %2.</numerusform>
            <numerusform>%n files in %1 would be replaced by the new cast, the first %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varnhold::CommandLine</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
</TS>
