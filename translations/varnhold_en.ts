<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
<context>
    <name>varnhold::MainWindow</name>
    <message numerus="yes">
        <source>%1 already has %n file(s) named %2. Replace them with the dropped ones?</source>
        <translation>
            <numerusform>%1 already has a file named %2. Replace it with the dropped one?</numerusform>
            <numerusform>%1 already has files named %2. Replace them with the dropped ones?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>varnhold::PickerColumn</name>
    <message numerus="yes">
        <source>⚠ %n file(s) could not be read</source>
        <translation>
            <numerusform>⚠ %n file could not be read</numerusform>
            <numerusform>⚠ %n files could not be read</numerusform>
        </translation>
    </message>
</context>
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
    <message numerus="yes">
        <source>Only %1 of the %n character(s) asked for were made.</source>
        <translation>
            <numerusform>Only %1 of the %n character asked for was made.</numerusform>
            <numerusform>Only %1 of the %n characters asked for were made.</numerusform>
        </translation>
    </message>
</context>
</TS>
