<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QDialog</name>
    <message>
        <source>Make a cast</source>
        <translation>Eine Besetzung erstellen</translation>
    </message>
    <message>
        <source>chosen for you</source>
        <translation>wird für Sie gewählt</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>Folder for the cast</source>
        <translation>Ordner für die Besetzung</translation>
    </message>
    <message>
        <source>&amp;Make cast</source>
        <translation>Besetzung &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Characters:</source>
        <translation>&amp;Figuren:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>Save the character&apos;s sheet as</source>
        <translation>Spritesheet der Figur speichern unter</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>&amp;JSON frames and tags (.json)</source>
        <translation>&amp;JSON-Frames und -Tags (.json)</translation>
    </message>
    <message>
        <source>&amp;Godot 4 SpriteFrames and scene (.tres, .tscn)</source>
        <translation>&amp;Godot-4-SpriteFrames und Szene (.tres, .tscn)</translation>
    </message>
    <message>
        <source>&amp;Tiled tileset (.tsx)</source>
        <translation>&amp;Tiled-Tileset (.tsx)</translation>
    </message>
    <message>
        <source>Sheet with metadata</source>
        <translation>Spritesheet mit Metadaten</translation>
    </message>
    <message>
        <source>RPG Maker MV/MZ character ($NAME.png)</source>
        <translation>RPG-Maker-MV/MZ-Figur ($NAME.png)</translation>
    </message>
    <message>
        <source>GameMaker strips (NAME_ROW_stripN.png)</source>
        <translation>GameMaker-Streifen (NAME_ROW_stripN.png)</translation>
    </message>
    <message>
        <source>Export character</source>
        <translation>Figur exportieren</translation>
    </message>
    <message>
        <source>Paper &amp;dolls: each part its own sheet (.layers.json, .layers.tscn)</source>
        <translation>Anzieh&amp;puppen: jeder Teil sein eigenes Spritesheet (.layers.json, .layers.tscn)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <translation>&amp;Spritesheet:</translation>
    </message>
    <message>
        <source>Beside it:</source>
        <translation>Daneben:</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Open library</source>
        <translation>Bibliothek öffnen</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>varnhold::Animation</name>
    <message>
        <source>%1 must be a text that is not empty</source>
        <translation>%1 muss ein Text sein, der nicht leer ist</translation>
    </message>
    <message>
        <source>%1 &quot;%2…&quot; is longer than %3 characters</source>
        <translation>%1 „%2…“ ist länger als %3 Zeichen</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>&quot;ms&quot; of &quot;%1&quot; must be one whole number of milliseconds from 1 to %2, or a list of %3, one per frame</source>
        <translation>&quot;ms&quot; von „%1“ muss eine ganze Zahl von Millisekunden von 1 bis %2 sein oder eine Liste von %3, eine je Frame</translation>
    </message>
    <message>
        <source>animation %1 is not an object</source>
        <translation>Animation %1 ist kein Objekt</translation>
    </message>
    <message>
        <source>the name of animation %1</source>
        <translation>der Name der Animation %1</translation>
    </message>
    <message>
        <source>&quot;directions&quot; of &quot;%1&quot; must be a list of 1 to %2 names</source>
        <translation>&quot;directions&quot; von „%1“ muss eine Liste von 1 bis %2 Namen sein</translation>
    </message>
    <message>
        <source>a direction of &quot;%1&quot;</source>
        <translation>eine Richtung von „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names the direction &quot;%2&quot; twice</source>
        <translation>„%1“ nennt die Richtung „%2“ zweimal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no &quot;frames&quot;</source>
        <translation>„%1“ hat keine &quot;frames&quot;</translation>
    </message>
    <message>
        <source>&quot;frames&quot; of &quot;%1&quot; must be a whole number from 1 to %2</source>
        <translation>&quot;frames&quot; von „%1“ muss eine ganze Zahl von 1 bis %2 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no &quot;ms&quot;</source>
        <translation>„%1“ hat kein &quot;ms&quot;</translation>
    </message>
    <message>
        <source>&quot;loop&quot; of &quot;%1&quot; must be true or false</source>
        <translation>&quot;loop&quot; von „%1“ muss true oder false sein</translation>
    </message>
    <message>
        <source>it is not JSON (%1 at byte %2)</source>
        <translation>sie ist kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it must hold one JSON object</source>
        <translation>sie muss ein einziges JSON-Objekt enthalten</translation>
    </message>
    <message>
        <source>&quot;format&quot; must be &quot;varnhold-library&quot;</source>
        <translation>&quot;format&quot; muss &quot;varnhold-library&quot; sein</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be 1, the only version this Varnhold reads</source>
        <translation>&quot;version&quot; muss 1 sein, die einzige Version, die dieses Varnhold liest</translation>
    </message>
    <message>
        <source>&quot;tile&quot; must be a width and a height, each a whole number from %1 to %2, as in [48, 48]</source>
        <translation>&quot;tile&quot; muss eine Breite und eine Höhe sein, jede eine ganze Zahl von %1 bis %2, etwa [48, 48]</translation>
    </message>
    <message>
        <source>&quot;origin&quot; must be the pixel of the tile the character stands on, x from 0 to %1 and y from 0 to %2, as in [%3, %2]</source>
        <translation>&quot;origin&quot; muss das Pixel der Kachel sein, auf dem die Figur steht, x von 0 bis %1 und y von 0 bis %2, etwa [%3, %2]</translation>
    </message>
    <message>
        <source>&quot;animations&quot; must be a list</source>
        <translation>&quot;animations&quot; muss eine Liste sein</translation>
    </message>
    <message>
        <source>it has %1 animations; a library may have at most %2</source>
        <translation>sie hat %1 Animationen; eine Bibliothek darf höchstens %2 haben</translation>
    </message>
    <message>
        <source>two animations are named &quot;%1&quot;</source>
        <translation>zwei Animationen heißen „%1“</translation>
    </message>
    <message>
        <source>two rows of the sheet would be named &quot;%1&quot;</source>
        <translation>zwei Zeilen des Spritesheets würden „%1“ heißen</translation>
    </message>
    <message>
        <source>&quot;rpgmaker&quot; names &quot;%1&quot;, which is not one of its animations</source>
        <translation>&quot;rpgmaker&quot; nennt „%1“, das keine ihrer Animationen ist</translation>
    </message>
    <message>
        <source>%1 is not a library file Varnhold can use: %2; the library is read as a classic one until it is mended</source>
        <translation>%1 ist keine Bibliotheksdatei, die Varnhold verwenden kann: %2; die Bibliothek wird als klassische gelesen, bis sie repariert ist</translation>
    </message>
    <message>
        <source>a sheet of %1 × %2 pixels is larger than any picture Varnhold holds</source>
        <translation>ein Spritesheet von %1 × %2 Pixeln ist größer als jedes Bild, das Varnhold fassen kann</translation>
    </message>
    <message>
        <source>%1 must be an object naming, for each mirrored direction, the direction it is taken from, as in {&quot;right&quot;: &quot;left&quot;}</source>
        <translation>%1 muss ein Objekt sein, das für jede gespiegelte Richtung die Richtung nennt, aus der sie genommen wird, etwa {&quot;right&quot;: &quot;left&quot;}</translation>
    </message>
    <message>
        <source>a direction of %1</source>
        <translation>eine Richtung von %1</translation>
    </message>
    <message>
        <source>the direction %1 takes &quot;%2&quot; from</source>
        <translation>die Richtung, aus der %1 „%2“ nimmt</translation>
    </message>
    <message>
        <source>&quot;mirror&quot; of &quot;%1&quot;</source>
        <translation>&quot;mirror&quot; von „%1“</translation>
    </message>
    <message>
        <source>&quot;mirror&quot; of &quot;%1&quot; names &quot;%2&quot;, a direction &quot;%1&quot; does not face</source>
        <translation>&quot;mirror&quot; von „%1“ nennt „%2“, eine Richtung, in die „%1“ nicht blickt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is to be taken from &quot;%3&quot;, a direction &quot;%2&quot; does not face; it is drawn as it is</source>
        <translation>„%1“ von „%2“ soll aus „%3“ genommen werden, einer Richtung, in die „%2“ nicht blickt; sie wird gezeichnet, wie sie ist</translation>
    </message>
    <message>
        <source>the mirrors of &quot;%1&quot; go round in a loop (%2 → %3); those directions are drawn as they are</source>
        <translation>die Spiegelungen von „%1“ laufen im Kreis (%2 → %3); diese Richtungen werden gezeichnet, wie sie sind</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is to be taken from &quot;%3&quot;, which is itself mirrored; &quot;%1&quot; is drawn as it is until it names a drawn direction</source>
        <translation>„%1“ von „%2“ soll aus „%3“ genommen werden, das selbst gespiegelt ist; „%1“ wird gezeichnet, wie es ist, bis es eine gezeichnete Richtung nennt</translation>
    </message>
    <message>
        <source>&quot;points&quot; must be an object naming each point&apos;s marker colour, as in {&quot;hand_right&quot;: &quot;#ff0000&quot;}</source>
        <translation>&quot;points&quot; muss ein Objekt sein, das die Markierungsfarbe jedes Punkts nennt, etwa {&quot;hand_right&quot;: &quot;#ff0000&quot;}</translation>
    </message>
    <message>
        <source>it names %1 points; a library may have at most %2</source>
        <translation>sie nennt %1 Punkte; eine Bibliothek darf höchstens %2 haben</translation>
    </message>
    <message>
        <source>a point&apos;s name</source>
        <translation>der Name eines Punkts</translation>
    </message>
    <message>
        <source>the marker colour of the point &quot;%1&quot; must be written &quot;#rrggbb&quot;, as in &quot;#ff0000&quot;</source>
        <translation>die Markierungsfarbe des Punkts „%1“ muss als &quot;#rrggbb&quot; geschrieben sein, etwa &quot;#ff0000&quot;</translation>
    </message>
    <message>
        <source>the point &quot;%1&quot; is marked in white, which is transparent; choose another colour</source>
        <translation>der Punkt „%1“ ist weiß markiert, was durchsichtig ist; wählen Sie eine andere Farbe</translation>
    </message>
    <message>
        <source>the points &quot;%1&quot; and &quot;%2&quot; are marked in one colour</source>
        <translation>die Punkte „%1“ und „%2“ sind in derselben Farbe markiert</translation>
    </message>
    <message>
        <source>&quot;attach&quot; must be an object naming, for each part, the point it follows, as in {&quot;Item right&quot;: &quot;hand_right&quot;}</source>
        <translation>&quot;attach&quot; muss ein Objekt sein, das für jeden Teil den Punkt nennt, dem er folgt, etwa {&quot;Item right&quot;: &quot;hand_right&quot;}</translation>
    </message>
    <message>
        <source>the point &quot;attach&quot; gives &quot;%1&quot;</source>
        <translation>der Punkt, den &quot;attach&quot; „%1“ gibt</translation>
    </message>
    <message>
        <source>&quot;behind&quot; of &quot;%1&quot; in &quot;attach&quot; must be a list of directions</source>
        <translation>&quot;behind&quot; von „%1“ in &quot;attach&quot; muss eine Liste von Richtungen sein</translation>
    </message>
    <message>
        <source>a direction &quot;%1&quot; is drawn behind in</source>
        <translation>eine Richtung, in der „%1“ dahinter gezeichnet wird</translation>
    </message>
    <message>
        <source>%1: &quot;attach&quot; names &quot;%2&quot;, which is not a part</source>
        <translation>%1: &quot;attach&quot; nennt „%2“, das kein Teil ist</translation>
    </message>
    <message>
        <source>%1: %2 is attached to the point &quot;%3&quot;, which &quot;points&quot; does not name; its one-cell pictures are drawn unchanged on every frame</source>
        <translation>%1: %2 hängt am Punkt „%3“, den &quot;points&quot; nicht nennt; seine Bilder von einer Zelle werden auf jeden Frame unverändert gezeichnet</translation>
    </message>
    <message>
        <source>%1 holds U+%2, which %3; every file the sheet is described in must name it alike</source>
        <translation>%1 enthält U+%2, das %3; jede Datei, in der das Spritesheet beschrieben wird, muss es gleich nennen</translation>
    </message>
    <message>
        <source>is half of a character without its other half</source>
        <translation>die Hälfte eines Zeichens ohne seine andere Hälfte ist</translation>
    </message>
    <message>
        <source>XML cannot hold</source>
        <translation>XML nicht fassen kann</translation>
    </message>
</context>
<context>
    <name>varnhold::Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>varnhold::CharacterRecovery</name>
    <message>
        <source>Varnhold ended without saving it. Discard removes what was kept.</source>
        <translation>Varnhold wurde beendet, ohne sie zu speichern. Verwerfen entfernt, was aufbewahrt wurde.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>never saved</source>
        <translation>nie gespeichert</translation>
    </message>
    <message>
        <source>at an unknown time</source>
        <translation>zu unbekannter Zeit</translation>
    </message>
    <message>
        <source>Restore the character you were editing (%1, %2)?</source>
        <translation>Die Figur wiederherstellen, die Sie bearbeitet haben (%1, %2)?</translation>
    </message>
    <message>
        <source>The character cannot be kept for recovery: %1</source>
        <translation>Die Figur kann nicht zur Wiederherstellung aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>Discarded the character kept for recovery</source>
        <translation>Die zur Wiederherstellung aufbewahrte Figur wurde verworfen</translation>
    </message>
    <message>
        <source>The character cannot be restored with the library it was made with. %1 It is offered again at the next start.</source>
        <translation>Die Figur kann nicht mit der Bibliothek wiederhergestellt werden, mit der sie gemacht wurde. %1 Sie wird beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>the character</source>
        <translation>die Figur</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>varnhold::CommandLine</name>
    <message>
        <source>the cast would replace %1 already in %2, the first %3; nothing is written: give --overwrite to replace them, or another --out-dir</source>
        <translation>die Besetzung würde %1 ersetzen, die schon in %2 liegen, als erste %3; nichts wird geschrieben: geben Sie --overwrite an, um sie zu ersetzen, oder ein anderes --out-dir</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>seed %1 (--seed %1 makes this cast again)</source>
        <translation>Startwert %1 (--seed %1 erstellt diese Besetzung noch einmal)</translation>
    </message>
    <message>
        <source>%1 must be a whole number, not &quot;%2&quot;</source>
        <translation>%1 muss eine ganze Zahl sein, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 must be %2 or more, not %3</source>
        <translation>%1 muss %2 oder mehr sein, nicht %3</translation>
    </message>
    <message>
        <source>%1 must be at most %2, not %3</source>
        <translation>%1 darf höchstens %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>one library folder at most, but %1 were given</source>
        <translation>höchstens ein Bibliotheksordner, aber %1 wurden angegeben</translation>
    </message>
    <message>
        <source>one composition at most, but %1 were given</source>
        <translation>höchstens eine Komposition, aber %1 wurden angegeben</translation>
    </message>
    <message>
        <source>the library folder is given twice: by --library and alone</source>
        <translation>der Bibliotheksordner ist zweimal angegeben: mit --library und allein</translation>
    </message>
    <message>
        <source>%1 takes %2, not &quot;%3&quot;</source>
        <translation>%1 nimmt %2, nicht „%3“</translation>
    </message>
    <message>
        <source>--palette names no part: &quot;%1&quot; (a part folder&apos;s name, such as &quot;Head&quot;)</source>
        <translation>--palette nennt keinen Teil: „%1“ (der Name eines Teilordners, etwa „Head“)</translation>
    </message>
    <message>
        <source>--library needs a folder</source>
        <translation>--library braucht einen Ordner</translation>
    </message>
    <message>
        <source>--credits needs a file name</source>
        <translation>--credits braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--animation needs an animation&apos;s name</source>
        <translation>--animation braucht den Namen einer Animation</translation>
    </message>
    <message>
        <source>--direction needs a direction&apos;s name</source>
        <translation>--direction braucht den Namen einer Richtung</translation>
    </message>
    <message>
        <source>--format must be bmp or png, not &quot;%1&quot;</source>
        <translation>--format muss bmp oder png sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--meta takes json, godot and tiled, separated by commas, not &quot;%1&quot;</source>
        <translation>--meta nimmt json, godot und tiled, durch Kommas getrennt, nicht „%1“</translation>
    </message>
    <message>
        <source>--preset must be rpgmaker or gamemaker, not &quot;%1&quot;</source>
        <translation>--preset muss rpgmaker oder gamemaker sein, nicht „%1“</translation>
    </message>
    <message>
        <source>--meta describes the sheet of a character, which --preset %1 writes in its own layout instead</source>
        <translation>--meta beschreibt das Spritesheet einer Figur, das --preset %1 stattdessen in seinem eigenen Aufbau schreibt</translation>
    </message>
    <message>
        <source>--layers DIR writes the paper dolls instead of the tile or sheet: give it without -o or --out-dir</source>
        <translation>--layers DIR schreibt die Anziehpuppen statt der Kachel oder des Spritesheets: geben Sie es ohne -o oder --out-dir an</translation>
    </message>
    <message>
        <source>--layers needs a folder</source>
        <translation>--layers braucht einen Ordner</translation>
    </message>
    <message>
        <source>--layers writes each part&apos;s sheet as a PNG: --format cannot be given with it</source>
        <translation>--layers schreibt das Spritesheet jedes Teils als PNG: --format kann nicht zusammen damit angegeben werden</translation>
    </message>
    <message>
        <source>--layers writes its own manifest and Godot files: --meta cannot be given with it</source>
        <translation>--layers schreibt sein eigenes Manifest und eigene Godot-Dateien: --meta kann nicht zusammen damit angegeben werden</translation>
    </message>
    <message>
        <source>--layers writes the paper dolls and --preset an engine&apos;s own files: give one of the two</source>
        <translation>--layers schreibt die Anziehpuppen und --preset die Dateien einer Engine: geben Sie eines von beiden an</translation>
    </message>
    <message>
        <source>--layers writes every animation of the character: --animation and --direction choose what an animated picture (-o NAME.gif) plays</source>
        <translation>--layers schreibt jede Animation der Figur: --animation und --direction wählen, was ein animiertes Bild (-o NAME.gif) abspielt</translation>
    </message>
    <message>
        <source>give -o FILE or --out-dir DIR, not both</source>
        <translation>geben Sie -o FILE oder --out-dir DIR an, nicht beides</translation>
    </message>
    <message>
        <source>give -o FILE for one composition or --out-dir DIR for any number</source>
        <translation>geben Sie -o FILE für eine Komposition oder --out-dir DIR für beliebig viele an</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--out-dir needs a folder</source>
        <translation>--out-dir braucht einen Ordner</translation>
    </message>
    <message>
        <source>-o names one RPG Maker sheet, which holds at most %1 characters, but %2 compositions were given; use --out-dir for a $NAME.png each</source>
        <translation>-o nennt ein RPG-Maker-Spritesheet, das höchstens %1 Figuren fasst, aber %2 Kompositionen wurden angegeben; verwenden Sie --out-dir für je eine $NAME.png</translation>
    </message>
    <message>
        <source>-o names one file, but %1 compositions were given; use --out-dir</source>
        <translation>-o nennt eine Datei, aber %1 Kompositionen wurden angegeben; verwenden Sie --out-dir</translation>
    </message>
    <message>
        <source>no composition file given</source>
        <translation>keine Kompositionsdatei angegeben</translation>
    </message>
    <message>
        <source>give -o SHEET.png, the sheet to write</source>
        <translation>geben Sie -o SHEET.png an, das zu schreibende Spritesheet</translation>
    </message>
    <message>
        <source>--seed must be a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed muss eine ganze Zahl von 0 bis %1 sein, nicht „%2“</translation>
    </message>
    <message>
        <source>say how many characters to make, from 1 to %1</source>
        <translation>geben Sie an, wie viele Figuren erstellt werden sollen, von 1 bis %1</translation>
    </message>
    <message>
        <source>one number of characters, but %1 arguments were given</source>
        <translation>eine Anzahl von Figuren, aber %1 Argumente wurden angegeben</translation>
    </message>
    <message>
        <source>the number of characters</source>
        <translation>die Anzahl der Figuren</translation>
    </message>
    <message>
        <source>--from needs a composition file</source>
        <translation>--from braucht eine Kompositionsdatei</translation>
    </message>
    <message>
        <source>--keep needs --from HERO.varnhold, the character whose parts are kept</source>
        <translation>--keep braucht --from HERO.varnhold, die Figur, deren Teile behalten werden</translation>
    </message>
    <message>
        <source>--keep names no part: &quot;%1&quot; (a part folder&apos;s name, such as &quot;Head&quot;)</source>
        <translation>--keep nennt keinen Teil: „%1“ (der Name eines Teilordners, etwa „Head“)</translation>
    </message>
    <message>
        <source>give --out-dir DIR, the folder the characters go to</source>
        <translation>geben Sie --out-dir DIR an, den Ordner, in den die Figuren kommen</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;, and no library folder of that name is here; the commands are %2, %3 and %4</source>
        <translation>unbekannter Befehl „%1“, und hier liegt kein Bibliotheksordner dieses Namens; die Befehle sind %2, %3 und %4</translation>
    </message>
    <message>
        <source>Varnhold composes 32x32 pixel-art character tiles from a library of body-part pictures:
one folder per part (&quot;Head&quot;, &quot;Torso&quot;, &quot;Arm left&quot;, ...) holding BMP or PNG variants
(transparent where a BMP is pure white and where a PNG&apos;s alpha is 0), and optionally
Background.bmp, or Background.png when there is no bitmap, to show the tile over.
</source>
        <translation>Varnhold setzt Pixel-Art-Figurenkacheln von 32x32 aus einer Bibliothek von Bildern
der Körperteile zusammen: ein Ordner je Teil („Head“, „Torso“, „Arm left“, ...) mit
BMP- oder PNG-Varianten (durchsichtig, wo ein BMP reinweiß und wo das Alpha eines
PNG 0 ist), und auf Wunsch Background.bmp, oder Background.png, wenn es keine
Bitmap gibt, um die Kachel darauf zu zeigen.
</translation>
    </message>
    <message>
        <source>Without a command, opens the window on the library, and on COMPOSITION when one is
given, as File &gt; Open would.
  -l, --library DIR  read the part folders from DIR (DIR alone says the same)
  -h, --help         print this text and exit
  -v, --version      print the version and exit
</source>
        <translation>Ohne Befehl öffnet es das Fenster auf der Bibliothek, und auf COMPOSITION, wenn
eine angegeben ist, wie Datei &gt; Öffnen es täte.
  -l, --library DIR  die Teilordner aus DIR lesen (DIR allein sagt dasselbe)
  -h, --help         diesen Text ausgeben und beenden
  -v, --version      die Version ausgeben und beenden
</translation>
    </message>
    <message>
        <source>Unless a library is given, it is the composition&apos;s own folder when a part folder
lies there, else the program&apos;s own folder when a part folder lies there, and
otherwise the user&apos;s library, $XDG_DATA_HOME/varnhold/library
(~/.local/share/varnhold/library), which the first start fills with the installed
sample library.
</source>
        <translation>Ist keine Bibliothek angegeben, ist sie der eigene Ordner der Komposition, wenn
dort ein Teilordner liegt, sonst der Ordner des Programms, wenn dort ein
Teilordner liegt, und andernfalls die Bibliothek des Benutzers,
$XDG_DATA_HOME/varnhold/library (~/.local/share/varnhold/library), die der erste
Start mit der installierten Beispielbibliothek füllt.
</translation>
    </message>
    <message>
        <source>A BMP has no transparency but white, so the opaque white of a PNG variant is written
to it as (254, 254, 254), and said so on standard error; a PNG keeps it.
</source>
        <translation>Ein BMP kennt keine Transparenz außer Weiß, daher wird das deckende Weiß einer
PNG-Variante darin als (254, 254, 254) geschrieben, und das wird auf der
Standardfehlerausgabe gesagt; ein PNG behält es.
</translation>
    </message>
    <message>
        <source>In a library with a library.json, each character is written as its whole animated
sheet, a PNG (NAME.png), and beside it the files --meta names:
  --meta json,godot,tiled  NAME.json (frames with durations and frame tags), NAME.tres
                     and NAME.tscn (Godot 4 SpriteFrames and a scene playing them),
                     NAME.tsx (Tiled tileset); default json
  --layers DIR       instead of the tile or sheet, the paper dolls of each NAME.varnhold
                     in DIR (which must exist, and be no part folder): NAME.PART.png for
                     each drawn part, alone on the sheet&apos;s grid (a classic library&apos;s
                     tile), with NAME.PART.tres (Godot 4 SpriteFrames); NAME.layers.json,
                     the parts back to front with variant, palette, offset and credits,
                     which stacked in that order are the sheet; NAME.layers.tscn, a Godot
                     4 scene of one AnimatedSprite2D per part
  --preset rpgmaker  instead, an RPG Maker MV/MZ character, $NAME.png: 3 columns of
                     4 rows (down, left, right, up) from the animation of 3 frames in
                     those directions (&quot;rpgmaker&quot; in library.json names it, else the
                     first), its first frame standing in the middle column, the second
                     left, the third right; -o NAME.png with 2 to 8 compositions: one
                     sheet of 4 x 2 characters, NAME.png, the places past the last
                     transparent
  --preset gamemaker instead, NAME_ROW_stripN.png for each row, its N frames side by
                     side (NAME_walk_down_strip4.png, NAME_hurt_strip3.png)
</source>
        <translation>In einer Bibliothek mit einer library.json wird jede Figur als ihr ganzes animiertes
Spritesheet geschrieben, ein PNG (NAME.png), und daneben die Dateien, die --meta nennt:
  --meta json,godot,tiled  NAME.json (Frames mit Dauern und Frame-Tags), NAME.tres
                     und NAME.tscn (Godot-4-SpriteFrames und eine Szene, die sie
                     abspielt), NAME.tsx (Tiled-Tileset); Vorgabe json
  --layers DIR       statt der Kachel oder des Spritesheets die Anziehpuppen jeder
                     NAME.varnhold in DIR (der bestehen muss und kein Teilordner sein
                     darf): NAME.PART.png für jeden gezeichneten Teil, allein auf dem
                     Raster des Spritesheets (der Kachel einer klassischen
                     Bibliothek), mit NAME.PART.tres (Godot-4-SpriteFrames);
                     NAME.layers.json, die Teile von hinten nach vorne mit Variante,
                     Palette, Versatz und Urheberangaben, die in dieser Reihenfolge
                     gestapelt das Spritesheet ergeben; NAME.layers.tscn, eine
                     Godot-4-Szene mit einem AnimatedSprite2D je Teil
  --preset rpgmaker  stattdessen eine RPG-Maker-MV/MZ-Figur, $NAME.png: 3 Spalten
                     in 4 Zeilen (unten, links, rechts, oben) aus der Animation mit
                     3 Frames in diesen Richtungen (&quot;rpgmaker&quot; in library.json nennt
                     sie, sonst die erste), ihr erster Frame steht in der mittleren
                     Spalte, der zweite links, der dritte rechts; -o NAME.png mit 2
                     bis 8 Kompositionen: ein Spritesheet von 4 x 2 Figuren,
                     NAME.png, die Plätze nach der letzten durchsichtig
  --preset gamemaker stattdessen NAME_ROW_stripN.png für jede Zeile, ihre N Frames
                     nebeneinander (NAME_walk_down_strip4.png, NAME_hurt_strip3.png)
</translation>
    </message>
    <message>
        <source>Each file stands the character on the library&apos;s &quot;origin&quot; (default: the tile&apos;s bottom
row&apos;s middle pixel): a slice pivot in the JSON, the sprite&apos;s offset in the scene, the
tileset&apos;s tile offset; a .aseprite file holds it as a slice &quot;origin&quot;.
</source>
        <translation>Jede Datei stellt die Figur auf den &quot;origin&quot; der Bibliothek (Vorgabe: das mittlere
Pixel der untersten Zeile der Kachel): ein Slice-Drehpunkt im JSON, der Versatz des
Sprites in der Szene, der Kachelversatz des Tilesets; eine .aseprite-Datei hält ihn
als Slice &quot;origin&quot;.
</translation>
    </message>
    <message>
        <source>-o NAME.gif, NAME.apng or NAME.webp writes one animation facing one direction as an
animated picture to share: every frame for its own ms (a GIF&apos;s in hundredths, at
least 2), looping as library.json says, transparent where nothing is drawn. A GIF
frame holds at most 255 colours, and one of more is refused; APNG and WebP (lossless)
keep every colour. A library without animations has none to write.
  --animation A      the animation to play (default: the first in library.json)
  --direction D      the direction it faces (default: its first)
</source>
        <translation>-o NAME.gif, NAME.apng oder NAME.webp schreibt eine Animation in eine Richtung als
animiertes Bild zum Teilen: jeder Frame für seine eigenen ms (die eines GIF in
Hundertsteln, mindestens 2), wiederholt, wie library.json sagt, durchsichtig, wo
nichts gezeichnet ist. Ein GIF-Frame fasst höchstens 255 Farben, und einer mit mehr
wird abgelehnt; APNG und WebP (verlustfrei) behalten jede Farbe. Eine Bibliothek
ohne Animationen hat keine zu schreiben.
  --animation A      die abzuspielende Animation (Vorgabe: die erste in library.json)
  --direction D      die Richtung, in die sie blickt (Vorgabe: ihre erste)
</translation>
    </message>
    <message>
        <source>A sheet is at most 16384 pixels wide and tall, the largest texture most engines load.
</source>
        <translation>Ein Spritesheet ist höchstens 16384 Pixel breit und hoch, die größte Textur, die die
meisten Engines laden.
</translation>
    </message>
    <message>
        <source>In a library with a library.json each tile is the character&apos;s whole sheet, every frame,
and SHEET.json one atlas of them all (JSON array, as export&apos;s NAME.json): frames named
0, 1, ... across the sheet, a tag per character and row (knight/walk_down).
</source>
        <translation>In einer Bibliothek mit einer library.json ist jede Kachel das ganze Spritesheet der
Figur, jeder Frame, und SHEET.json ein Atlas von allen (JSON-Array, wie NAME.json von
export): Frames benannt 0, 1, ... quer über das Spritesheet, ein Tag je Figur und
Zeile (knight/walk_down).
</translation>
    </message>
    <message>
        <source>A library.json with a &quot;random&quot; object draws by its rules (parts together or apart,
chances of empty parts, weights of variants); see the manual,
docs/sheets-and-casts.md, &quot;Rules for random characters&quot;.
</source>
        <translation>Eine library.json mit einem Objekt &quot;random&quot; zieht nach dessen Regeln (Teile zusammen
oder getrennt, Chancen leerer Teile, Gewichte von Varianten); siehe das Handbuch,
docs/sheets-and-casts.md, „Rules for random characters“.
</translation>
    </message>
    <message>
        <source>Then &apos;varnhold sheet DIR -o cast.png&apos; makes their sheet, however many they are.
</source>
        <translation>Danach macht &apos;varnhold sheet DIR -o cast.png&apos; ihr Spritesheet, wie viele es auch sind.
</translation>
    </message>
    <message>
        <source>Credits: a part folder, or the library&apos;s root for every part, may hold CREDITS.csv
with the columns file,author,licence,url; file names a variant, or is * for all.
</source>
        <translation>Urheberangaben: ein Teilordner, oder die Wurzel der Bibliothek für jeden Teil, kann
CREDITS.csv enthalten, mit den Spalten file,author,licence,url; file nennt eine
Variante, oder ist * für alle.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when everything was written; 1 when a composition failed (the others
are still written or packed, the reason is on standard error) or a library could not
make as many different characters as asked (as many as it could are written); 2 when
the command line, the library folder or the output cannot be used, a missing output
folder included (nothing is written).
</source>
        <translation>Rückgabewert: 0, wenn alles geschrieben wurde; 1, wenn eine Komposition
fehlschlug (die anderen werden trotzdem geschrieben oder gepackt, der Grund steht
auf der Standardfehlerausgabe) oder eine Bibliothek nicht so viele verschiedene
Figuren ergeben konnte wie verlangt (so viele, wie sie konnte, werden
geschrieben); 2, wenn die Befehlszeile, der Bibliotheksordner oder die Ausgabe
nicht verwendet werden kann, ein fehlender Ausgabeordner eingeschlossen (nichts
wird geschrieben).
</translation>
    </message>
    <message>
        <source>an animated character&apos;s sheet is written as PNG: --format bmp cannot be</source>
        <translation>das Spritesheet einer animierten Figur wird als PNG geschrieben: --format bmp ist nicht möglich</translation>
    </message>
    <message>
        <source>-o %1: an animated character&apos;s sheet is written as PNG; name it .png</source>
        <translation>-o %1: das Spritesheet einer animierten Figur wird als PNG geschrieben; nennen Sie es .png</translation>
    </message>
    <message>
        <source>the metadata of %1 would be written over the composition %2</source>
        <translation>die Metadaten von %1 würden über die Komposition %2 geschrieben</translation>
    </message>
    <message>
        <source>the credits and the metadata of %1 would both be written to %2</source>
        <translation>die Urheberangaben und die Metadaten von %1 würden beide nach %2 geschrieben</translation>
    </message>
    <message>
        <source>%1: cannot write its tile to %2, which is a folder</source>
        <translation>%1: seine Kachel kann nicht nach %2 geschrieben werden, das ein Ordner ist</translation>
    </message>
    <message>
        <source>-o %1 names a %2 file, but --format says %3</source>
        <translation>-o %1 nennt eine %2-Datei, aber --format sagt %3</translation>
    </message>
    <message>
        <source>-o %1 ends in .%2, which is neither .bmp nor .png; give --format bmp or png to write it all the same</source>
        <translation>-o %1 endet auf .%2, was weder .bmp noch .png ist; geben Sie --format bmp oder png an, um es trotzdem zu schreiben</translation>
    </message>
    <message>
        <source>%1 and %2 would both be written to %3</source>
        <translation>%1 und %2 würden beide nach %3 geschrieben</translation>
    </message>
    <message>
        <source>the tile of %1 would be written over the composition %2</source>
        <translation>die Kachel von %1 würde über die Komposition %2 geschrieben</translation>
    </message>
    <message>
        <source>the credits would be written over the composition %1</source>
        <translation>die Urheberangaben würden über die Komposition %1 geschrieben</translation>
    </message>
    <message>
        <source>the credits and a tile would both be written to %1</source>
        <translation>die Urheberangaben und eine Kachel würden beide nach %1 geschrieben</translation>
    </message>
    <message>
        <source>--meta describes an animated character&apos;s sheet, but -o %1 is a layered file</source>
        <translation>--meta beschreibt das Spritesheet einer animierten Figur, aber -o %1 ist eine Ebenendatei</translation>
    </message>
    <message>
        <source>--meta describes an animated character&apos;s sheet, but -o %1 is an animated preview</source>
        <translation>--meta beschreibt das Spritesheet einer animierten Figur, aber -o %1 ist eine animierte Vorschau</translation>
    </message>
    <message>
        <source>--%1 chooses what an animated preview plays: give -o NAME.gif, NAME.apng or NAME.webp</source>
        <translation>--%1 wählt, was eine animierte Vorschau abspielt: geben Sie -o NAME.gif, NAME.apng oder NAME.webp an</translation>
    </message>
    <message>
        <source>-o %1 is an animated preview, but the library %2 has no animations (a %3 that names them); export a still as -o NAME.png</source>
        <translation>-o %1 ist eine animierte Vorschau, aber die Bibliothek %2 hat keine Animationen (eine %3, die sie nennt); exportieren Sie ein Standbild als -o NAME.png</translation>
    </message>
    <message>
        <source>--meta describes an animated character&apos;s sheet, but the library %1 has no usable %2</source>
        <translation>--meta beschreibt das Spritesheet einer animierten Figur, aber die Bibliothek %1 hat keine verwendbare %2</translation>
    </message>
    <message>
        <source>The layered file</source>
        <translation>Die Ebenendatei</translation>
    </message>
    <message>
        <source>The animated preview</source>
        <translation>Die animierte Vorschau</translation>
    </message>
    <message>
        <source>The character&apos;s file</source>
        <translation>Die Datei der Figur</translation>
    </message>
    <message>
        <source>The tile</source>
        <translation>Die Kachel</translation>
    </message>
    <message>
        <source>%1: cannot write its preview to %2, which is a folder</source>
        <translation>%1: seine Vorschau kann nicht nach %2 geschrieben werden, das ein Ordner ist</translation>
    </message>
    <message>
        <source>--palette %1=%2: the library %3 has no palette %2 for %1</source>
        <translation>--palette %1=%2: die Bibliothek %3 hat keine Palette %2 für %1</translation>
    </message>
    <message>
        <source>--ramp %1=%2: the library %3 has no ramp %1</source>
        <translation>--ramp %1=%2: die Bibliothek %3 hat keine Rampe %1</translation>
    </message>
    <message>
        <source>--ramp %1=%2: the library %3 has no palette %2 for the ramp %1</source>
        <translation>--ramp %1=%2: die Bibliothek %3 hat keine Palette %2 für die Rampe %1</translation>
    </message>
    <message>
        <source>--preset %1 writes PNG pictures: --format bmp cannot be</source>
        <translation>--preset %1 schreibt PNG-Bilder: --format bmp ist nicht möglich</translation>
    </message>
    <message>
        <source>-o %1: --preset %2 writes PNG pictures; name it .png</source>
        <translation>-o %1: --preset %2 schreibt PNG-Bilder; nennen Sie es .png</translation>
    </message>
    <message>
        <source>-o %1: RPG Maker reads a name beginning with $ as one character, but %2 compositions were given for its sheet</source>
        <translation>-o %1: RPG Maker liest einen Namen, der mit $ beginnt, als eine Figur, aber %2 Kompositionen wurden für sein Spritesheet angegeben</translation>
    </message>
    <message>
        <source>the credits and a picture of --preset %1 would both be written to %2</source>
        <translation>die Urheberangaben und ein Bild von --preset %1 würden beide nach %2 geschrieben</translation>
    </message>
    <message>
        <source>--preset %1 writes an animated character, but the library %2 has no animations in a usable %3</source>
        <translation>--preset %1 schreibt eine animierte Figur, aber die Bibliothek %2 hat keine Animationen in einer verwendbaren %3</translation>
    </message>
    <message>
        <source>%1 is not written: each of its characters has its place on it</source>
        <translation>%1 wird nicht geschrieben: jede seiner Figuren hat ihren Platz darauf</translation>
    </message>
    <message>
        <source>warning: %1 is the library&apos;s part folder &quot;%2&quot;: what is written there shows as its variants</source>
        <translation>Warnung: %1 ist der Teilordner „%2“ der Bibliothek: was dort geschrieben wird, erscheint als seine Varianten</translation>
    </message>
    <message>
        <source>The credits file</source>
        <translation>Die Urheberdatei</translation>
    </message>
    <message>
        <source>%1 and %2 would both write the paper dolls %3 in %4</source>
        <translation>%1 und %2 würden beide die Anziehpuppen %3 in %4 schreiben</translation>
    </message>
    <message>
        <source>--layers %1 is the library&apos;s part folder &quot;%2&quot;, where the paper dolls would show as its variants; choose another folder</source>
        <translation>--layers %1 ist der Teilordner „%2“ der Bibliothek, wo die Anziehpuppen als seine Varianten erscheinen würden; wählen Sie einen anderen Ordner</translation>
    </message>
    <message>
        <source>The paper doll file</source>
        <translation>Die Anziehpuppendatei</translation>
    </message>
    <message>
        <source>the credits and a paper doll file would both be written to %1</source>
        <translation>die Urheberangaben und eine Anziehpuppendatei würden beide nach %1 geschrieben</translation>
    </message>
    <message>
        <source>the folder %1 holds no %2 file</source>
        <translation>der Ordner %1 enthält keine %2-Datei</translation>
    </message>
    <message>
        <source>cannot read the list of compositions %1: %2</source>
        <translation>die Liste der Kompositionen %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the list %1 names no composition</source>
        <translation>die Liste %1 nennt keine Komposition</translation>
    </message>
    <message>
        <source>-o %1 must name a .png file: a sheet is a PNG</source>
        <translation>-o %1 muss eine .png-Datei nennen: ein Spritesheet ist ein PNG</translation>
    </message>
    <message>
        <source>the sheet</source>
        <translation>das Spritesheet</translation>
    </message>
    <message>
        <source>its metadata</source>
        <translation>seine Metadaten</translation>
    </message>
    <message>
        <source>its credits</source>
        <translation>seine Urheberangaben</translation>
    </message>
    <message>
        <source>%1, %2, would be written over the composition %3</source>
        <translation>%1, %2, würden über die Komposition %3 geschrieben</translation>
    </message>
    <message>
        <source>Try &apos;varnhold --help&apos;.
</source>
        <translation>Siehe &apos;varnhold --help&apos;.
</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>--thumbnail SIZE writes one PNG, the character at the largest scale that fits SIZE: --%1 cannot be given with it</source>
        <translation>--thumbnail SIZE schreibt ein PNG, die Figur in der größten Skalierung, die in SIZE passt: --%1 kann nicht zusammen damit angegeben werden</translation>
    </message>
    <message>
        <source>--thumbnail SIZE needs -o FILE, the picture to write</source>
        <translation>--thumbnail SIZE braucht -o FILE, das zu schreibende Bild</translation>
    </message>
    <message>
        <source>-o - writes one picture to standard output, but --preset %1 writes an engine&apos;s own files; give -o FILE or --out-dir DIR</source>
        <translation>-o - schreibt ein Bild auf die Standardausgabe, aber --preset %1 schreibt die eigenen Dateien einer Engine; geben Sie -o FILE oder --out-dir DIR an</translation>
    </message>
    <message>
        <source>-o - writes the sheet alone to standard output: --meta names files beside it; give -o NAME.png</source>
        <translation>-o - schreibt allein das Spritesheet auf die Standardausgabe: --meta nennt Dateien daneben; geben Sie -o NAME.png an</translation>
    </message>
    <message>
        <source>-o - cannot hold a sheet: it is written as three files, SHEET.png, SHEET.json and SHEET.credits.csv</source>
        <translation>-o - kann kein Spritesheet aufnehmen: es wird als drei Dateien geschrieben, SHEET.png, SHEET.json und SHEET.credits.csv</translation>
    </message>
    <message>
        <source>-o - writes one picture to standard output, but %1 compositions were given; use --out-dir</source>
        <translation>-o - schreibt ein Bild auf die Standardausgabe, aber %1 Kompositionen wurden angegeben; verwenden Sie --out-dir</translation>
    </message>
    <message>
        <source>Usage: varnhold [--library DIR | DIR]
       varnhold [--library DIR | DIR] COMPOSITION.varnhold
       varnhold export [--library DIR] (COMPOSITION.varnhold | DIR | @LIST)...
                       (-o FILE | -o - | --out-dir DIR) [--quiet]
                       [--format bmp|png] [--palette PART=NAME]... [--ramp RAMP=NAME]...
                       [--credits FILE] [--meta json,godot,tiled] [--scale N]
                       [--preset rpgmaker|gamemaker]
       varnhold export [--library DIR] COMPOSITION.varnhold -o NAME.gif|.apng|.webp
                       [--animation A] [--direction D] [--scale N]
       varnhold export [--library DIR] COMPOSITION.varnhold --thumbnail SIZE -o FILE
       varnhold export [--library DIR] COMPOSITION.varnhold... --layers DIR
                       [--palette PART=NAME]... [--ramp RAMP=NAME]...
                       [--credits FILE] [--scale N]
       varnhold sheet [--library DIR] (COMPOSITION.varnhold | DIR | @LIST)... -o SHEET.png
                      [--columns N] [--padding P] [--scale N] [--quiet]
                      [--palette PART=NAME]... [--ramp RAMP=NAME]...
       varnhold cast N [--library DIR] [--seed S] [--overwrite] [--quiet] --out-dir DIR
                     [--from HERO.varnhold [--keep PART,PART...]]
</source>
        <translation>Aufruf: varnhold [--library DIR | DIR]
        varnhold [--library DIR | DIR] COMPOSITION.varnhold
        varnhold export [--library DIR] (COMPOSITION.varnhold | DIR | @LIST)...
                        (-o FILE | -o - | --out-dir DIR) [--quiet]
                        [--format bmp|png] [--palette PART=NAME]... [--ramp RAMP=NAME]...
                        [--credits FILE] [--meta json,godot,tiled] [--scale N]
                        [--preset rpgmaker|gamemaker]
        varnhold export [--library DIR] COMPOSITION.varnhold -o NAME.gif|.apng|.webp
                        [--animation A] [--direction D] [--scale N]
        varnhold export [--library DIR] COMPOSITION.varnhold --thumbnail SIZE -o FILE
        varnhold export [--library DIR] COMPOSITION.varnhold... --layers DIR
                        [--palette PART=NAME]... [--ramp RAMP=NAME]...
                        [--credits FILE] [--scale N]
        varnhold sheet [--library DIR] (COMPOSITION.varnhold | DIR | @LIST)... -o SHEET.png
                       [--columns N] [--padding P] [--scale N] [--quiet]
                       [--palette PART=NAME]... [--ramp RAMP=NAME]...
        varnhold cast N [--library DIR] [--seed S] [--overwrite] [--quiet] --out-dir DIR
                      [--from HERO.varnhold [--keep PART,PART...]]
</translation>
    </message>
    <message>
        <source>export: composes each composition file without a window and writes its tile.
  DIR, @LIST         every .varnhold file in DIR, every file or folder LIST names, as
                     for sheet
  -o, --output FILE  the tile of the one composition given, as --format says, else as
                     FILE&apos;s extension says: .bmp or .png, in any case (when both
                     say, they must agree); any other extension needs --format, and
                     a name without one gets the format&apos;s (.bmp unless --format png)
                     FILE.ora (OpenRaster), FILE.psd (Photoshop: GIMP, Krita)
                     or FILE.aseprite keeps each drawn part as a layer, named by
                     the part, in the drawing order, with the tile as its merged
                     picture; in an animated library the .ora and the .psd hold the
                     whole sheet and the .aseprite every frame and a tag for each
                     animation and direction
  -o -               the one picture to standard output, a PNG unless --format says bmp
                     (an animated character&apos;s sheet alone, without its metadata)
  --out-dir DIR      NAME.bmp in DIR for each NAME.varnhold (NAME.png with --format png)
  --format bmp|png   the format of the tiles written
  --palette PART=NAME  recolour PART with its palette NAME (PART/Palettes/NAME.gpl),
                     whatever the compositions choose; NAME empty: as drawn
  --ramp RAMP=NAME   the same for the character&apos;s ramp RAMP (Palettes/RAMP/NAME.gpl)
  --credits FILE     also write the credits of every variant the tiles draw to FILE
  --scale N          write every pixel as an N x N block, 1 to 16 (default 1)
  --thumbnail SIZE   instead, the character as a file manager shows it: a PNG of its
                     tile (an animated one&apos;s first frame) at the largest scale that fits
                     SIZE x SIZE, its library found as for the window
  -q, --quiet        nothing on standard error but what failed
  -l, --library DIR  as above
</source>
        <translation>export: setzt jede Kompositionsdatei ohne Fenster zusammen und schreibt ihre Kachel.
  DIR, @LIST         jede .varnhold-Datei in DIR, jede Datei und jeder Ordner, den LIST
                     nennt, wie bei sheet
  -o, --output FILE  die Kachel der einen angegebenen Komposition, wie --format sagt,
                     sonst wie die Endung von FILE sagt: .bmp oder .png, in beliebiger
                     Schreibung (sagen es beide, müssen sie übereinstimmen); jede
                     andere Endung braucht --format, und ein Name ohne Endung
                     bekommt die des Formats (.bmp, außer mit --format png)
                     FILE.ora (OpenRaster), FILE.psd (Photoshop: GIMP, Krita)
                     oder FILE.aseprite behält jeden gezeichneten Teil als Ebene,
                     nach dem Teil benannt, in der Zeichenreihenfolge, mit der
                     Kachel als zusammengefügtem Bild; in einer animierten
                     Bibliothek enthalten .ora und .psd das ganze Spritesheet und
                     .aseprite jeden Frame und ein Tag für jede Animation und
                     Richtung
  -o -               das eine Bild auf die Standardausgabe, ein PNG, außer --format
                     sagt bmp (das Spritesheet einer animierten Figur allein, ohne
                     seine Metadaten)
  --out-dir DIR      NAME.bmp in DIR für jede NAME.varnhold (NAME.png mit --format png)
  --format bmp|png   das Format der geschriebenen Kacheln
  --palette PART=NAME  PART mit seiner Palette NAME umfärben (PART/Palettes/NAME.gpl),
                     was immer die Kompositionen wählen; NAME leer: wie gezeichnet
  --ramp RAMP=NAME   dasselbe für die Rampe RAMP der Figur (Palettes/RAMP/NAME.gpl)
  --credits FILE     auch die Urheberangaben jeder Variante, die die Kacheln
                     zeichnen, nach FILE schreiben
  --scale N          jedes Pixel als Block von N x N schreiben, 1 bis 16 (Vorgabe 1)
  --thumbnail SIZE   stattdessen die Figur, wie ein Dateimanager sie zeigt: ein PNG
                     ihrer Kachel (bei einer animierten ihr erster Frame) in der
                     größten Skalierung, die in SIZE x SIZE passt, ihre Bibliothek
                     gefunden wie für das Fenster
  -q, --quiet        nichts auf der Standardfehlerausgabe außer dem, was fehlschlug
  -l, --library DIR  wie oben
</translation>
    </message>
    <message>
        <source>sheet: packs the tiles of the compositions, in the order given, row by row into one
PNG for game engines, each tile exactly as export writes it as a PNG, and writes
beside it SHEET.json, where each tile is (JSON hash, keyed by the composition&apos;s file
name), and SHEET.credits.csv, the credits of every variant drawn.
  DIR                every .varnhold file in the folder DIR, in natural order
  @LIST              every file or folder the file LIST names, one a line
  -o, --output SHEET.png  the sheet (.png is added to a name without an extension)
  --columns N        at most N tiles a row (default: the smallest square grid)
  --padding P        P transparent pixels between and around the tiles (default 0)
  --scale N          every tile N times as large, as export --scale writes it; the
                     metadata&apos;s sizes are the sheet&apos;s, and --padding stays P pixels
  --palette PART=NAME, --ramp RAMP=NAME, -q, --quiet  as for export
  -l, --library DIR  as above
</source>
        <translation>sheet: packt die Kacheln der Kompositionen in der angegebenen Reihenfolge Zeile für
Zeile in ein PNG für Spiele-Engines, jede Kachel genau so, wie export sie als PNG
schreibt, und schreibt daneben SHEET.json, wo jede Kachel liegt (JSON-Hash,
geschlüsselt nach dem Dateinamen der Komposition), und SHEET.credits.csv, die
Urheberangaben jeder gezeichneten Variante.
  DIR                jede .varnhold-Datei im Ordner DIR, in natürlicher Reihenfolge
  @LIST              jede Datei und jeder Ordner, den die Datei LIST nennt, einer je Zeile
  -o, --output SHEET.png  das Spritesheet (.png wird an einen Namen ohne Endung gehängt)
  --columns N        höchstens N Kacheln je Zeile (Vorgabe: das kleinste quadratische Raster)
  --padding P        P durchsichtige Pixel zwischen und um die Kacheln (Vorgabe 0)
  --scale N          jede Kachel N-mal so groß, wie export --scale sie schreibt; die
                     Größen der Metadaten sind die des Spritesheets, und --padding
                     bleibt P Pixel
  --palette PART=NAME, --ramp RAMP=NAME, -q, --quiet  wie bei export
  -l, --library DIR  wie oben
</translation>
    </message>
    <message>
        <source>cast: writes N random characters (1 to 1000000), each a different tile, drawn as the
window&apos;s random character draws them, palettes and ramps included, as
DIR/character-0001.varnhold and so on (as many digits as N has, at least four).
  --out-dir DIR      where the characters go; the folder must exist
  --seed S           the same library, N and S make the same files; without it a
                     seed is chosen and printed
  --overwrite        replace files of the same names already in DIR; without it a
                     cast that would replace any writes nothing
  --from HERO.varnhold  variations of this character: its drawing order and nudges,
                     and the parts it keeps (&quot;keep&quot;: true), stay in every one
  --keep PART,PART   also keep these parts of HERO (pick, nudge and palette)
  -q, --quiet        as for export, and the seed chosen is not printed
  -l, --library DIR  as above
</source>
        <translation>cast: schreibt N Zufallsfiguren (1 bis 1000000), jede eine andere Kachel, gezogen wie
die Zufallsfigur des Fensters sie zieht, Paletten und Rampen eingeschlossen, als
DIR/character-0001.varnhold und so weiter (so viele Ziffern, wie N hat, mindestens vier).
  --out-dir DIR      wohin die Figuren kommen; der Ordner muss bestehen
  --seed S           dieselbe Bibliothek, N und S ergeben dieselben Dateien; ohne ihn
                     wird ein Startwert gewählt und ausgegeben
  --overwrite        gleichnamige Dateien ersetzen, die schon in DIR liegen; ohne es
                     schreibt eine Besetzung, die welche ersetzen würde, nichts
  --from HERO.varnhold  Abwandlungen dieser Figur: ihre Zeichenreihenfolge und
                     Verschiebungen, und die Teile, die sie behält (&quot;keep&quot;: true),
                     bleiben in jeder
  --keep PART,PART   auch diese Teile von HERO behalten (Wahl, Verschiebung und Palette)
  -q, --quiet        wie bei export, und der gewählte Startwert wird nicht ausgegeben
  -l, --library DIR  wie oben
</translation>
    </message>
    <message>
        <source>On a terminal, work that takes more than a second shows how far it has come on
standard error.
</source>
        <translation>Auf einem Terminal zeigt Arbeit, die länger als eine Sekunde dauert, auf der
Standardfehlerausgabe, wie weit sie ist.
</translation>
    </message>
    <message>
        <source>tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>cannot make a temporary folder for the picture to %1: %2</source>
        <translation>für das Bild nach %1 kann kein temporärer Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot write the picture to %1: %2</source>
        <translation>das Bild kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source> (%1 of %2 %3)</source>
        <translation> (%1 von %2 %3)</translation>
    </message>
    <message>
        <source>The thumbnail</source>
        <translation>Das Vorschaubild</translation>
    </message>
    <message>
        <source>--from %1 keeps what the library %2 does not hold: %3; every character would keep it, and export would refuse them</source>
        <translation>--from %1 behält, was die Bibliothek %2 nicht enthält: %3; jede Figur würde es behalten, und export würde sie ablehnen</translation>
    </message>
    <message>
        <source>--from %1 names a part the catalogue does not have: %2</source>
        <translation>--from %1 nennt einen Teil, den der Katalog nicht hat: %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds the control character U+%3, which the files written beside it could not name: choose a name without it</source>
        <translation>%1 „%2“ enthält das Steuerzeichen U+%3, das die daneben geschriebenen Dateien nicht nennen könnten: wählen Sie einen Namen ohne es</translation>
    </message>
</context>
<context>
    <name>varnhold::Compose</name>
    <message>
        <source>%1 is not a composition Varnhold can open: %2</source>
        <translation>%1 ist keine Komposition, die Varnhold öffnen kann: %2</translation>
    </message>
    <message>
        <source>%1 must hold two whole numbers</source>
        <translation>%1 muss zwei ganze Zahlen enthalten</translation>
    </message>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 muss ein Objekt sein</translation>
    </message>
    <message>
        <source>%1 → &quot;variant&quot; must be a file name or null</source>
        <translation>%1 → &quot;variant&quot; muss ein Dateiname oder null sein</translation>
    </message>
    <message>
        <source>%1 → &quot;palette&quot; must be a palette&apos;s name or null</source>
        <translation>%1 → &quot;palette&quot; muss der Name einer Palette oder null sein</translation>
    </message>
    <message>
        <source>%1 → &quot;keep&quot; must be true or false</source>
        <translation>%1 → &quot;keep&quot; muss true oder false sein</translation>
    </message>
    <message>
        <source>%1 → &quot;offset&quot; must hold two whole numbers</source>
        <translation>%1 → &quot;offset&quot; muss zwei ganze Zahlen enthalten</translation>
    </message>
    <message>
        <source>&quot;drawOrder&quot; must name each of the eleven parts once</source>
        <translation>&quot;drawOrder&quot; muss jeden der elf Teile einmal nennen</translation>
    </message>
    <message>
        <source>&quot;ramps&quot; must be an object</source>
        <translation>&quot;ramps&quot; muss ein Objekt sein</translation>
    </message>
    <message>
        <source>&quot;ramps&quot; → &quot;%1&quot; must be a palette&apos;s name</source>
        <translation>&quot;ramps&quot; → „%1“ muss der Name einer Palette sein</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at line %2, column %3)</source>
        <translation>kein gültiges JSON (%1 in Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>&quot;format&quot; is not &quot;%1&quot;</source>
        <translation>&quot;format&quot; ist nicht „%1“</translation>
    </message>
    <message>
        <source>&quot;version&quot; must be a whole number from 1</source>
        <translation>&quot;version&quot; muss eine ganze Zahl ab 1 sein</translation>
    </message>
    <message>
        <source>written by a newer Varnhold (version %1; this one reads version %2)</source>
        <translation>von einem neueren Varnhold geschrieben (Version %1; dieses liest Version %2)</translation>
    </message>
    <message>
        <source>&quot;parts&quot; must be an object</source>
        <translation>&quot;parts&quot; muss ein Objekt sein</translation>
    </message>
    <message>
        <source>Cannot open file %1: it is not a file</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: sie ist keine Datei</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>far too large</source>
        <translation>viel zu groß</translation>
    </message>
    <message>
        <source> (the part is &quot;%1&quot;)</source>
        <translation> (der Teil ist „%1“)</translation>
    </message>
    <message>
        <source>%1: palette %2</source>
        <translation>%1: Palette %2</translation>
    </message>
    <message>
        <source>ramp %1: palette %2</source>
        <translation>Rampe %1: Palette %2</translation>
    </message>
    <message>
        <source>%1 is off the tile: none of it shows</source>
        <translation>%1 liegt außerhalb der Kachel: nichts davon ist zu sehen</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>on the left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>at the top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>on the right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>at the bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>%1 is cut off: %2</source>
        <translation>%1 ist abgeschnitten: %2</translation>
    </message>
    <message>
        <source>Random draws as if it were not there</source>
        <translation>Zufall zieht, als gäbe es sie nicht</translation>
    </message>
    <message>
        <source>cannot be met: no variant of &quot;%1&quot; is named like one of &quot;%2&quot;</source>
        <translation>kann nicht erfüllt werden: keine Variante von „%1“ heißt wie eine von „%2“</translation>
    </message>
    <message>
        <source>&quot;weights&quot; of &quot;%1&quot;</source>
        <translation>&quot;weights&quot; von „%1“</translation>
    </message>
    <message>
        <source>cannot be met: it leaves &quot;%1&quot; no variant to draw</source>
        <translation>kann nicht erfüllt werden: sie lässt „%1“ keine Variante zum Ziehen</translation>
    </message>
    <message>
        <source>matches no variant of the library</source>
        <translation>passt auf keine Variante der Bibliothek</translation>
    </message>
    <message>
        <source>it changes nothing</source>
        <translation>sie ändert nichts</translation>
    </message>
    <message>
        <source>%1: the random rule %2 %3; %4</source>
        <translation>%1: die Zufallsregel %2 %3; %4</translation>
    </message>
    <message>
        <source>a picture of %1 × %2 pixels at scale %3 would be %4 × %5, more than Varnhold holds in one picture; choose a smaller scale</source>
        <translation>ein Bild von %1 × %2 Pixeln bei Skalierung %3 wäre %4 × %5, mehr als Varnhold in einem Bild fassen kann; wählen Sie eine kleinere Skalierung</translation>
    </message>
    <message>
        <source>%1: %2 opaque white %3 written as (254, 254, 254), because white is transparent in a bitmap; export as PNG to keep %4 exact</source>
        <translation>%1: %2 deckend weiße %3 als (254, 254, 254) geschrieben, weil Weiß in einer Bitmap durchsichtig ist; exportieren Sie als PNG, um %4 genau zu behalten</translation>
    </message>
    <message>
        <source>pixel was</source>
        <translation>Pixel wurde</translation>
    </message>
    <message>
        <source>pixels were</source>
        <translation>Pixel wurden</translation>
    </message>
    <message>
        <source>it</source>
        <translation>es</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>%1 → &quot;mirror&quot; must be true or false</source>
        <translation>%1 → &quot;mirror&quot; muss true oder false sein</translation>
    </message>
</context>
<context>
    <name>varnhold::CompositionFiles</name>
    <message>
        <source>Varnhold compositions (*.varnhold)</source>
        <translation>Varnhold-Kompositionen (*.varnhold)</translation>
    </message>
    <message>
        <source>The character has changed and was never saved.</source>
        <translation>Die Figur wurde geändert und nie gespeichert.</translation>
    </message>
    <message>
        <source>The character has changed since %1 was saved.</source>
        <translation>Die Figur wurde geändert, seit %1 gespeichert wurde.</translation>
    </message>
    <message>
        <source>%1 Its tile was exported, but the character was not saved.</source>
        <translation>%1 Die Kachel wurde exportiert, aber die Figur wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Do you want to save it?</source>
        <translation>Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Save tile as bitmap</source>
        <translation>Kachel als Bitmap speichern</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>OpenRaster image (*.ora)</source>
        <translation>OpenRaster-Bild (*.ora)</translation>
    </message>
    <message>
        <source>Aseprite sprite (*.aseprite)</source>
        <translation>Aseprite-Sprite (*.aseprite)</translation>
    </message>
    <message>
        <source>Photoshop image (*.psd)</source>
        <translation>Photoshop-Bild (*.psd)</translation>
    </message>
    <message>
        <source>Exported %1</source>
        <translation>%1 exportiert</translation>
    </message>
    <message>
        <source>The folder %1 is the library&apos;s part &quot;%2&quot;: the tile will show in its picker as one more variant.</source>
        <translation>Der Ordner %1 ist der Teil „%2“ der Bibliothek: die Kachel erscheint in seiner Auswahlleiste als eine weitere Variante.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The library does not hold what the character chooses here, so the tile is drawn without it:
%1</source>
        <translation>Die Bibliothek enthält nicht, was die Figur hier wählt, daher wird die Kachel ohne das gezeichnet:
%1</translation>
    </message>
    <message>
        <source>%1

Export the tile all the same?</source>
        <translation>%1

Die Kachel trotzdem exportieren?</translation>
    </message>
    <message>
        <source>Nothing exported</source>
        <translation>Nichts exportiert</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Save composition</source>
        <translation>Komposition speichern</translation>
    </message>
    <message>
        <source>The composition</source>
        <translation>Die Komposition</translation>
    </message>
    <message>
        <source>Open composition</source>
        <translation>Komposition öffnen</translation>
    </message>
    <message>
        <source>New character</source>
        <translation>Neue Figur</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Export animation %1</source>
        <translation>Animation %1 exportieren</translation>
    </message>
    <message>
        <source>GIF animation (*.gif)</source>
        <translation>GIF-Animation (*.gif)</translation>
    </message>
    <message>
        <source>APNG animation (*.apng)</source>
        <translation>APNG-Animation (*.apng)</translation>
    </message>
    <message>
        <source>WebP animation (*.webp)</source>
        <translation>WebP-Animation (*.webp)</translation>
    </message>
    <message>
        <source>%1: an animation is written as a GIF, APNG or WebP; name it .gif, .apng or .webp</source>
        <translation>%1: eine Animation wird als GIF, APNG oder WebP geschrieben; nennen Sie sie .gif, .apng oder .webp</translation>
    </message>
    <message>
        <source>The animated preview</source>
        <translation>Die animierte Vorschau</translation>
    </message>
    <message>
        <source>%1: a character&apos;s sheet is written as a PNG image; name it .png</source>
        <translation>%1: das Spritesheet einer Figur wird als PNG-Bild geschrieben; nennen Sie es .png</translation>
    </message>
    <message>
        <source>the paper dolls %1</source>
        <translation>die Anziehpuppen %1</translation>
    </message>
    <message>
        <source>%1 is the library&apos;s part folder &quot;%2&quot;, where the paper dolls would show as its variants; choose another folder</source>
        <translation>%1 ist der Teilordner „%2“ der Bibliothek, wo die Anziehpuppen als seine Varianten erscheinen würden; wählen Sie einen anderen Ordner</translation>
    </message>
    <message>
        <source>The character&apos;s file</source>
        <translation>Die Datei der Figur</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Exported %1, %2×%3, in %4</source>
        <translation>%1 exportiert, %2×%3, in %4</translation>
    </message>
    <message>
        <source>Export frame</source>
        <translation>Frame exportieren</translation>
    </message>
    <message>
        <source>Export character…</source>
        <translation>Figur exportieren…</translation>
    </message>
    <message>
        <source>Export as…</source>
        <translation>Exportieren als…</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3</source>
        <translation>%1, Frame %2 von %3</translation>
    </message>
    <message>
        <source>%1, %2, frame %3 of %4</source>
        <translation>%1, %2, Frame %3 von %4</translation>
    </message>
    <message>
        <source>%1 will hold the one frame shown: %2. Export character writes the whole sheet, every animation and direction.</source>
        <translation>%1 wird den einen gezeigten Frame enthalten: %2. Figur exportieren schreibt das ganze Spritesheet, jede Animation und Richtung.</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>%1 was saved with the library %2, and this library does not hold everything it chooses. Open it with its own library?</source>
        <translation>%1 wurde mit der Bibliothek %2 gespeichert, und diese Bibliothek enthält nicht alles, was sie wählt. Mit ihrer eigenen Bibliothek öffnen?</translation>
    </message>
    <message>
        <source>Exporting the character would replace files in %1: %2. Replace them?</source>
        <translation>Das Exportieren der Figur würde Dateien in %1 ersetzen: %2. Sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>varnhold::Credits</name>
    <message>
        <source>not a file that can be read</source>
        <translation>keine Datei, die gelesen werden kann</translation>
    </message>
    <message>
        <source>far too large for a credits file (%1 bytes)</source>
        <translation>viel zu groß für eine Urheberdatei (%1 Bytes)</translation>
    </message>
    <message>
        <source>more than %1 rows; this row and those after it are not read</source>
        <translation>mehr als %1 Zeilen; diese Zeile und die danach werden nicht gelesen</translation>
    </message>
    <message>
        <source>the first row must name the columns file,author,licence,url; no credit in this file is used</source>
        <translation>die erste Zeile muss die Spalten file,author,licence,url nennen; keine Angabe in dieser Datei wird verwendet</translation>
    </message>
    <message>
        <source>%1 fields where the first row names %2</source>
        <translation>%1 Felder, wo die erste Zeile %2 nennt</translation>
    </message>
    <message>
        <source>no file named</source>
        <translation>keine Datei genannt</translation>
    </message>
    <message>
        <source>a second row for %1; the one on line %2 counts</source>
        <translation>eine zweite Zeile für %1; die in Zeile %2 zählt</translation>
    </message>
    <message>
        <source>%1 names no variant in %2</source>
        <translation>%1 nennt keine Variante in %2</translation>
    </message>
    <message>
        <source>%1 more rows cannot be used</source>
        <translation>%1 weitere Zeilen können nicht verwendet werden</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>this folder</source>
        <translation>diesem Ordner</translation>
    </message>
    <message>
        <source>a second row for *; the one on line %1 counts</source>
        <translation>eine zweite Zeile für *; die in Zeile %1 zählt</translation>
    </message>
    <message>
        <source>%1 names no part folder: here a file is * or PART/FILE, such as Head/* or &quot;Head/1 hood.png&quot;</source>
        <translation>%1 nennt keinen Teilordner: hier ist eine Datei * oder PART/FILE, etwa Head/* oder &quot;Head/1 hood.png&quot;</translation>
    </message>
    <message>
        <source>a field&apos;s opening quote is never closed</source>
        <translation>das öffnende Anführungszeichen eines Feldes wird nie geschlossen</translation>
    </message>
    <message>
        <source>text after the closing quote of a field</source>
        <translation>Text nach dem schließenden Anführungszeichen eines Feldes</translation>
    </message>
    <message>
        <source>more than %1 fields in one row</source>
        <translation>mehr als %1 Felder in einer Zeile</translation>
    </message>
</context>
<context>
    <name>varnhold::CreditsWindow</name>
    <message>
        <source>Credits of this character</source>
        <translation>Urheber dieser Figur</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Who made each variant this character draws, as the sheet&apos;s credits file lists them:</source>
        <translation>Wer jede Variante gemacht hat, die diese Figur zeichnet, wie die Urheberdatei des Spritesheets sie aufführt:</translation>
    </message>
</context>
<context>
    <name>varnhold::Dolls</name>
    <message>
        <source>%1 draws no part: it has no paper dolls to write</source>
        <translation>%1 zeichnet keinen Teil: es gibt keine Anziehpuppen zu schreiben</translation>
    </message>
</context>
<context>
    <name>varnhold::EditedCharacter</name>
    <message>
        <source>%1 as drawn</source>
        <translation>%1 wie gezeichnet</translation>
    </message>
    <message>
        <source>Palette %1 for %2</source>
        <translation>Palette %1 für %2</translation>
    </message>
    <message>
        <source>%1 ramp as drawn</source>
        <translation>Rampe %1 wie gezeichnet</translation>
    </message>
    <message>
        <source>%1 ramp %2</source>
        <translation>Rampe %1 %2</translation>
    </message>
    <message>
        <source>Nudge %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Put %1 back in place</source>
        <translation>%1 zurück an seinen Platz</translation>
    </message>
    <message>
        <source>Move %1 back</source>
        <translation>%1 nach hinten</translation>
    </message>
    <message>
        <source>Move %1 forward</source>
        <translation>%1 nach vorne</translation>
    </message>
    <message>
        <source>Pick %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 ziehen</translation>
    </message>
    <message>
        <source>Random character</source>
        <translation>Zufallsfigur</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>Let go of %1</source>
        <translation>%1 freigeben</translation>
    </message>
    <message>
        <source>Mirror %1</source>
        <translation>%1 spiegeln</translation>
    </message>
    <message>
        <source>Draw %1 as drawn</source>
        <translation>%1 ungespiegelt zeichnen</translation>
    </message>
</context>
<context>
    <name>varnhold::Layered</name>
    <message>
        <source>%1: cannot compress a cel of the sprite</source>
        <translation>%1: eine Zelle des Sprites kann nicht komprimiert werden</translation>
    </message>
    <message>
        <source>%1: a sprite of %2 × %3 pixels and %4 frames is more than an Aseprite file holds</source>
        <translation>%1: ein Sprite von %2 × %3 Pixeln und %4 Frames ist mehr, als eine Aseprite-Datei fasst</translation>
    </message>
    <message>
        <source>the character has %1 frames, more than the %2 a layered file holds</source>
        <translation>die Figur hat %1 Frames, mehr als die %2, die eine Ebenendatei fasst</translation>
    </message>
    <message>
        <source>the character&apos;s %1 frames of %2 layers are more pixels than Varnhold holds at once</source>
        <translation>die %1 Frames der Figur mit %2 Ebenen sind mehr Pixel, als Varnhold auf einmal fassen kann</translation>
    </message>
    <message>
        <source>%1: cannot make the OpenRaster archive: %2</source>
        <translation>%1: das OpenRaster-Archiv kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>%1: the layers are more than a Photoshop file holds</source>
        <translation>%1: die Ebenen sind mehr, als eine Photoshop-Datei fasst</translation>
    </message>
    <message>
        <source>%1: a picture of %2 × %3 pixels is more than a Photoshop file holds (%4 a side); choose a smaller scale</source>
        <translation>%1: ein Bild von %2 × %3 Pixeln ist mehr, als eine Photoshop-Datei fasst (%4 je Seite); wählen Sie eine kleinere Skalierung</translation>
    </message>
    <message>
        <source>%1: a picture of %2 × %3 pixels is more than Varnhold holds in one picture; choose a smaller scale</source>
        <translation>%1: ein Bild von %2 × %3 Pixeln ist mehr, als Varnhold in einem Bild fassen kann; wählen Sie eine kleinere Skalierung</translation>
    </message>
</context>
<context>
    <name>varnhold::LibraryChoices</name>
    <message>
        <source>The library folder %1 is not there.</source>
        <translation>Der Bibliotheksordner %1 ist nicht da.</translation>
    </message>
    <message>
        <source>%1 is a file, not a library folder.</source>
        <translation>%1 ist eine Datei, kein Bibliotheksordner.</translation>
    </message>
    <message>
        <source>%1 is not a library: it holds none of the part folders (%2, %3, …).</source>
        <translation>%1 ist keine Bibliothek: sie enthält keinen der Teilordner (%2, %3, …).</translation>
    </message>
    <message>
        <source>Open library</source>
        <translation>Bibliothek öffnen</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
</context>
<context>
    <name>varnhold::LibraryFile</name>
    <message>
        <source>%1 %2; Random draws without its rules</source>
        <translation>%1 %2; Zufall zieht ohne ihre Regeln</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>sie ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>is not a JSON object</source>
        <translation>ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1: the random rule %2 %3; Random draws as if it were not there</source>
        <translation>%1: die Zufallsregel %2 %3; Zufall zieht, als gäbe es sie nicht</translation>
    </message>
    <message>
        <source>is not a list of part names</source>
        <translation>ist keine Liste von Teilnamen</translation>
    </message>
    <message>
        <source>names %1, which is not a part</source>
        <translation>nennt %1, das kein Teil ist</translation>
    </message>
    <message>
        <source>names &quot;%1&quot; twice</source>
        <translation>nennt „%1“ zweimal</translation>
    </message>
    <message>
        <source>needs two parts or more</source>
        <translation>braucht zwei Teile oder mehr</translation>
    </message>
    <message>
        <source>is not a list of groups of parts</source>
        <translation>ist keine Liste von Gruppen von Teilen</translation>
    </message>
    <message>
        <source>names &quot;%1&quot;, which an earlier group of &quot;%2&quot; names</source>
        <translation>nennt „%1“, das eine frühere Gruppe von „%2“ nennt</translation>
    </message>
    <message>
        <source>is not an object of parts and chances</source>
        <translation>ist kein Objekt aus Teilen und Chancen</translation>
    </message>
    <message>
        <source>&quot;empty&quot; of &quot;%1&quot;</source>
        <translation>&quot;empty&quot; von „%1“</translation>
    </message>
    <message>
        <source>names a part the catalogue does not have</source>
        <translation>nennt einen Teil, den der Katalog nicht hat</translation>
    </message>
    <message>
        <source>is %1, not a chance from 0 to 1</source>
        <translation>ist %1, keine Chance von 0 bis 1</translation>
    </message>
    <message>
        <source>is not an object of patterns and weights</source>
        <translation>ist kein Objekt aus Mustern und Gewichten</translation>
    </message>
    <message>
        <source>&quot;weights&quot; of &quot;%1&quot;</source>
        <translation>&quot;weights&quot; von „%1“</translation>
    </message>
    <message>
        <source>is not a pattern of a part and a file, as in &quot;Head/*helmet*&quot;</source>
        <translation>ist kein Muster aus einem Teil und einer Datei, etwa &quot;Head/*helmet*&quot;</translation>
    </message>
    <message>
        <source>names &quot;%1&quot;, which is not a part</source>
        <translation>nennt „%1“, das kein Teil ist</translation>
    </message>
    <message>
        <source>is %1, not a weight of 0 or more</source>
        <translation>ist %1, kein Gewicht von 0 oder mehr</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <source>is not one Varnhold knows (%1)</source>
        <translation>ist keine, die Varnhold kennt (%1)</translation>
    </message>
    <message>
        <source>names &quot;%1&quot; and &quot;%2&quot;, which &quot;together&quot; %3 draws together</source>
        <translation>nennt „%1“ und „%2“, die &quot;together&quot; %3 zusammen zieht</translation>
    </message>
    <message>
        <source>is not a wildcard pattern: %1</source>
        <translation>ist kein Platzhaltermuster: %1</translation>
    </message>
</context>
<context>
    <name>varnhold::MainWindow</name>
    <message numerus="yes">
        <source>%1 already has %n file(s) named %2. Replace them with the dropped ones?</source>
        <translation>
            <numerusform>%1 enthält schon eine Datei namens %2. Durch die abgelegte ersetzen?</numerusform>
            <numerusform>%1 enthält schon Dateien namens %2. Durch die abgelegten ersetzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the tile to the clipboard</source>
        <translation>Kachel in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>&amp;Choose a folder…</source>
        <translation>Einen Ordner &amp;wählen…</translation>
    </message>
    <message>
        <source>&amp;Make the part folders</source>
        <translation>Die Teilordner &amp;anlegen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>The library folder %1 does not exist.</source>
        <translation>Der Bibliotheksordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The library folder %1 is not a folder.</source>
        <translation>Der Bibliotheksordner %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The library folder %1 holds none of the eleven part folders (Head, Torso, Arm left, …). Varnhold can make them, empty, for you to fill.</source>
        <translation>Der Bibliotheksordner %1 enthält keinen der elf Teilordner (Head, Torso, Arm left, …). Varnhold kann sie leer anlegen, damit Sie sie füllen.</translation>
    </message>
    <message>
        <source>Choose the library folder</source>
        <translation>Den Bibliotheksordner wählen</translation>
    </message>
    <message>
        <source>Library: %1</source>
        <translation>Bibliothek: %1</translation>
    </message>
    <message>
        <source>The picked variant %1 is not there; it is kept and comes back with its file.</source>
        <translation>Die gewählte Variante %1 ist nicht da; sie wird behalten und kehrt mit ihrer Datei zurück.</translation>
    </message>
    <message>
        <source>The palette %1 is missing or cannot be used (%2); it is kept and comes back with its file.</source>
        <translation>Die Palette %1 fehlt oder kann nicht verwendet werden (%2); sie wird behalten und kehrt mit ihrer Datei zurück.</translation>
    </message>
    <message>
        <source>The palette %1 of the ramp %2 is missing or cannot be used (%3); it is kept and comes back with its file.</source>
        <translation>Die Palette %1 der Rampe %2 fehlt oder kann nicht verwendet werden (%3); sie wird behalten und kehrt mit ihrer Datei zurück.</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>No file manager could be started to show the library folder. The library is %1</source>
        <translation>Es konnte kein Dateimanager gestartet werden, um den Bibliotheksordner zu zeigen. Die Bibliothek ist %1</translation>
    </message>
    <message>
        <source>The character, magnified</source>
        <translation>Die Figur, vergrößert</translation>
    </message>
    <message>
        <source>The character at 1×, on the background</source>
        <translation>Die Figur in 1×, auf dem Hintergrund</translation>
    </message>
    <message>
        <source>The character at 2×, on the background</source>
        <translation>Die Figur in 2×, auf dem Hintergrund</translation>
    </message>
    <message>
        <source> Body part position</source>
        <translation> Lage des Körperteils</translation>
    </message>
    <message>
        <source> Body part drawing order </source>
        <translation> Zeichenreihenfolge </translation>
    </message>
    <message>
        <source>Body part drawing order</source>
        <translation>Zeichenreihenfolge der Körperteile</translation>
    </message>
    <message>
        <source>Open program folder</source>
        <translation>Programmordner öffnen</translation>
    </message>
    <message>
        <source>Export tile as bitmap</source>
        <translation>Als BMP exportieren</translation>
    </message>
    <message>
        <source>- Release 1 (12-May-2020)</source>
        <translation>- Version 1 (12. Mai 2020)</translation>
    </message>
    <message>
        <source>Opened %1 in %2</source>
        <translation>%1 in %2 geöffnet</translation>
    </message>
    <message>
        <source>No program could be started to open %1. Choose an editor in Edit → Preferences.</source>
        <translation>Es konnte kein Programm gestartet werden, um %1 zu öffnen. Wählen Sie einen Editor unter Bearbeiten → Einstellungen.</translation>
    </message>
    <message>
        <source>The editor %1 could not be started to open %2. Choose another in Edit → Preferences.</source>
        <translation>Der Editor %1 konnte nicht gestartet werden, um %2 zu öffnen. Wählen Sie einen anderen unter Bearbeiten → Einstellungen.</translation>
    </message>
    <message>
        <source>Wrote the random rules into library.json</source>
        <translation>Die Zufallsregeln wurden in library.json geschrieben</translation>
    </message>
    <message>
        <source>1×</source>
        <translation>1×</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>Put back in place</source>
        <translation>Zurück an seinen Platz</translation>
    </message>
</context>
<context>
    <name>varnhold::ManualWindow</name>
    <message>
        <source>Varnhold user manual</source>
        <translation>Varnhold-Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
</context>
<context>
    <name>varnhold::PaletteChooser</name>
    <message>
        <source>As drawn</source>
        <translation>Wie gezeichnet</translation>
    </message>
</context>
<context>
    <name>varnhold::Palettes</name>
    <message>
        <source>%1 is not a palette Varnhold can use: %2</source>
        <translation>%1 ist keine Palette, die Varnhold verwenden kann: %2</translation>
    </message>
    <message>
        <source>it does not begin with &quot;GIMP Palette&quot;</source>
        <translation>sie beginnt nicht mit &quot;GIMP Palette&quot;</translation>
    </message>
    <message>
        <source>line %1 is not three numbers from 0 to 255: &quot;%2&quot;</source>
        <translation>Zeile %1 sind nicht drei Zahlen von 0 bis 255: „%2“</translation>
    </message>
    <message>
        <source>it lists more than %1 colours</source>
        <translation>sie führt mehr als %1 Farben auf</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>sie ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>This palettes folder has no &quot;Base.gpl&quot;; none of its palettes can be used</source>
        <translation>Dieser Palettenordner hat keine &quot;Base.gpl&quot;; keine seiner Paletten kann verwendet werden</translation>
    </message>
    <message>
        <source>; none of this folder&apos;s palettes can be used</source>
        <translation>; keine Palette dieses Ordners kann verwendet werden</translation>
    </message>
    <message>
        <source>%1 lists the colour %2 twice (colour %3); none of this folder&apos;s palettes can be used</source>
        <translation>%1 führt die Farbe %2 zweimal auf (Farbe %3); keine Palette dieses Ordners kann verwendet werden</translation>
    </message>
    <message>
        <source>%1 lists %2 colours where &quot;Base.gpl&quot; lists %3; it is not offered</source>
        <translation>%1 führt %2 Farben auf, wo &quot;Base.gpl&quot; %3 aufführt; sie wird nicht angeboten</translation>
    </message>
</context>
<context>
    <name>varnhold::Party</name>
    <message>
        <source>Take back a random character</source>
        <translation>Eine Zufallsfigur zurücknehmen</translation>
    </message>
</context>
<context>
    <name>varnhold::PartyWindow</name>
    <message>
        <source>Varnhold party: the last random characters</source>
        <translation>Varnhold-Party: die letzten Zufallsfiguren</translation>
    </message>
    <message>
        <source>No random characters yet: %1 adds them here.</source>
        <translation>Noch keine Zufallsfiguren: %1 fügt sie hier hinzu.</translation>
    </message>
    <message>
        <source>The newest stands on the right. Click one to make it the character; Undo brings back the one before.</source>
        <translation>Die neueste steht rechts. Klicken Sie auf eine, um sie zur Figur zu machen; Rückgängig holt die vorige zurück.</translation>
    </message>
    <message>
        <source>The last random characters</source>
        <translation>Die letzten Zufallsfiguren</translation>
    </message>
    <message>
        <source>Click a character to make it the one you edit</source>
        <translation>Klicken Sie auf eine Figur, um sie zu der zu machen, die Sie bearbeiten</translation>
    </message>
</context>
<context>
    <name>varnhold::PickerColumn</name>
    <message>
        <source>Kept through Random character: click to let Random draw this part again</source>
        <translation>Bei Zufallsfigur behalten: klicken, damit Zufall diesen Teil wieder zieht</translation>
    </message>
    <message>
        <source>Keep this part through Random character</source>
        <translation>Diesen Teil bei Zufallsfigur behalten</translation>
    </message>
    <message>
        <source>Keep %1 through Random character</source>
        <translation>%1 bei Zufallsfigur behalten</translation>
    </message>
    <message numerus="yes">
        <source>⚠ %n file(s) could not be read</source>
        <translation>
            <numerusform>⚠ %n Datei konnte nicht gelesen werden</numerusform>
            <numerusform>⚠ %n Dateien konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>⚠ missing</source>
        <translation>⚠ fehlt</translation>
    </message>
    <message>
        <source>Ramps</source>
        <translation>Rampen</translation>
    </message>
    <message>
        <source>Palettes of %1</source>
        <translation>Paletten von %1</translation>
    </message>
    <message>
        <source>Variants of %1</source>
        <translation>Varianten von %1</translation>
    </message>
    <message>
        <source>Palettes of the %1 ramp</source>
        <translation>Paletten der Rampe %1</translation>
    </message>
</context>
<context>
    <name>varnhold::Platform</name>
    <message>
        <source>Bitmap image is too large (%1 × %2 pixels)</source>
        <translation>Bitmap-Bild ist zu groß (%1 × %2 Pixel)</translation>
    </message>
    <message>
        <source>Bitmap image is too large for its data (%1 × %2 pixels from %3 bytes)</source>
        <translation>Bitmap-Bild ist zu groß für seine Daten (%1 × %2 Pixel aus %3 Bytes)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler im Datenstrom</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Schreibfehler im Datenstrom</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot open file %1. %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Not a file that can be read</source>
        <translation>Keine Datei, die gelesen werden kann</translation>
    </message>
    <message>
        <source>PNG image is not valid: %1</source>
        <translation>PNG-Bild ist ungültig: %1</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>it does not begin with its header</source>
        <translation>sie beginnt nicht mit ihrem Kopf</translation>
    </message>
    <message>
        <source>the file is not a PNG image</source>
        <translation>die Datei ist kein PNG-Bild</translation>
    </message>
    <message>
        <source>its size is %1 × %2 pixels</source>
        <translation>seine Größe ist %1 × %2 Pixel</translation>
    </message>
    <message>
        <source>PNG image is too large (%1 × %2 pixels)</source>
        <translation>PNG-Bild ist zu groß (%1 × %2 Pixel)</translation>
    </message>
    <message>
        <source>PNG image is too large for its data (%1 × %2 pixels from %3 bytes)</source>
        <translation>PNG-Bild ist zu groß für seine Daten (%1 × %2 Pixel aus %3 Bytes)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its header cannot be read as it is written</source>
        <translation>ihr Kopf kann nicht so gelesen werden, wie er geschrieben ist</translation>
    </message>
    <message>
        <source>Cannot encode PNG image: %1</source>
        <translation>PNG-Bild kann nicht kodiert werden: %1</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>kann nicht schreiben</translation>
    </message>
    <message>
        <source>Cannot encode PNG image %1: out of memory</source>
        <translation>PNG-Bild %1 kann nicht kodiert werden: kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>es hat keine Pixel</translation>
    </message>
    <message>
        <source>Cannot encode PNG image %1: %2</source>
        <translation>PNG-Bild %1 kann nicht kodiert werden: %2</translation>
    </message>
    <message>
        <source>Cannot encode PNG image %1: rows that do not fit the picture</source>
        <translation>PNG-Bild %1 kann nicht kodiert werden: Zeilen, die nicht zum Bild passen</translation>
    </message>
    <message>
        <source>Cannot encode PNG image %1: %2 of its %3 rows were written</source>
        <translation>PNG-Bild %1 kann nicht kodiert werden: %2 seiner %3 Zeilen wurden geschrieben</translation>
    </message>
</context>
<context>
    <name>varnhold::PlaybackControls</name>
    <message>
        <source>Face &amp;down</source>
        <translation>Nach un&amp;ten blicken</translation>
    </message>
    <message>
        <source>Face l&amp;eft</source>
        <translation>Nach l&amp;inks blicken</translation>
    </message>
    <message>
        <source>Face &amp;right</source>
        <translation>Nach r&amp;echts blicken</translation>
    </message>
    <message>
        <source>Face &amp;up</source>
        <translation>Nach o&amp;ben blicken</translation>
    </message>
    <message>
        <source>The frames of the animation shown</source>
        <translation>Die Frames der gezeigten Animation</translation>
    </message>
    <message>
        <source>Pla&amp;y or pause</source>
        <translation>Abspielen/Pa&amp;use</translation>
    </message>
    <message>
        <source>Pre&amp;vious frame</source>
        <translation>Vor&amp;heriger Frame</translation>
    </message>
    <message>
        <source>Ne&amp;xt frame</source>
        <translation>&amp;Nächster Frame</translation>
    </message>
    <message>
        <source>A&amp;nimation</source>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <source>Direc&amp;tion</source>
        <translation>Ri&amp;chtung</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>The animation shown</source>
        <translation>Die gezeigte Animation</translation>
    </message>
    <message>
        <source>The direction it faces</source>
        <translation>Die Richtung, in die sie blickt</translation>
    </message>
    <message>
        <source>Turn anticlockwise &amp;[</source>
        <translation>Gegen den Uhrzeigersinn drehen &amp;[</translation>
    </message>
    <message>
        <source>Turn clockwise &amp;]</source>
        <translation>Im Uhrzeigersinn drehen &amp;]</translation>
    </message>
</context>
<context>
    <name>varnhold::Points</name>
    <message>
        <source>%1 frame %2</source>
        <translation>%1 Frame %2</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; it marks the points of the sheet, so it is %4 × %5, laid out as the sheet</source>
        <translation>%1 ist %2 × %3 Pixel; sie markiert die Punkte des Spritesheets, daher ist sie %4 × %5, aufgeteilt wie das Spritesheet</translation>
    </message>
    <message>
        <source>%1 (at %2, %3 and %4, %5)</source>
        <translation>%1 (bei %2, %3 und %4, %5)</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>%1 marks the point &quot;%2&quot; twice in %3; a cell has one marker a point, and neither is used</source>
        <translation>%1 markiert den Punkt „%2“ zweimal in %3; eine Zelle hat eine Markierung je Punkt, und keine wird verwendet</translation>
    </message>
    <message>
        <source>%1 does not mark the point &quot;%2&quot; in %3; what follows it is not drawn there</source>
        <translation>%1 markiert den Punkt „%2“ in %3 nicht; was ihm folgt, wird dort nicht gezeichnet</translation>
    </message>
    <message>
        <source>%1 names points, but there is no %2 beside the part folders to mark them in</source>
        <translation>%1 nennt Punkte, aber neben den Teilordnern gibt es keine %2, um sie darin zu markieren</translation>
    </message>
</context>
<context>
    <name>varnhold::PreferencesDialog</name>
    <message>
        <source>the default program</source>
        <translation>das Standardprogramm</translation>
    </message>
    <message>
        <source>Varnhold preferences</source>
        <translation>Varnhold-Einstellungen</translation>
    </message>
    <message>
        <source>The desktop&apos;s default program for the file</source>
        <translation>Das Standardprogramm des Desktops für die Datei</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Durchsuchen…</translation>
    </message>
    <message>
        <source>The editor that opens variants</source>
        <translation>Der Editor, der Varianten öffnet</translation>
    </message>
    <message>
        <source>&amp;Editor for variants:</source>
        <translation>&amp;Editor für Varianten:</translation>
    </message>
    <message>
        <source>Part → Edit variant opens the picked variant&apos;s file with this program (for example gimp, aseprite or libresprite). Left empty, the desktop opens it with its default program for pictures. What you save there shows at once.</source>
        <translation>Teil → Variante bearbeiten öffnet die Datei der gewählten Variante mit diesem Programm (etwa gimp, aseprite oder libresprite). Leer gelassen, öffnet der Desktop sie mit seinem Standardprogramm für Bilder. Was Sie dort speichern, erscheint sofort.</translation>
    </message>
</context>
<context>
    <name>varnhold::Presets</name>
    <message>
        <source>The RPG Maker character</source>
        <translation>Die RPG-Maker-Figur</translation>
    </message>
    <message>
        <source>The GameMaker strip</source>
        <translation>Der GameMaker-Streifen</translation>
    </message>
    <message>
        <source>a GameMaker strip is named by its row, and &quot;%1&quot; holds a slash, which a file name cannot</source>
        <translation>ein GameMaker-Streifen ist nach seiner Zeile benannt, und „%1“ enthält einen Schrägstrich, den ein Dateiname nicht enthalten kann</translation>
    </message>
    <message>
        <source>%1 is not written: it holds 1 to %2 characters, not %3</source>
        <translation>%1 wird nicht geschrieben: es fasst 1 bis %2 Figuren, nicht %3</translation>
    </message>
    <message>
        <source>%1 is not written: %2 is a folder</source>
        <translation>%1 wird nicht geschrieben: %2 ist ein Ordner</translation>
    </message>
    <message>
        <source>3 frames facing down, left, right and up</source>
        <translation>3 Frames in die Richtungen down, left, right und up</translation>
    </message>
    <message>
        <source>faces no direction</source>
        <translation>blickt in keine Richtung</translation>
    </message>
    <message>
        <source>does not face %1</source>
        <translation>blickt nicht nach %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>has 3 frames but %1</source>
        <translation>hat 3 Frames, aber %1</translation>
    </message>
    <message>
        <source>has 1 frame</source>
        <translation>hat 1 Frame</translation>
    </message>
    <message>
        <source>has %1 frames</source>
        <translation>hat %1 Frames</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>an RPG Maker character needs an animation of %1, and &quot;%2&quot;, which %3 names with &quot;rpgmaker&quot;, %4</source>
        <translation>eine RPG-Maker-Figur braucht eine Animation mit %1, und „%2“, die %3 mit &quot;rpgmaker&quot; nennt, %4</translation>
    </message>
    <message>
        <source>an RPG Maker character needs an animation of %1, and the library has no animations</source>
        <translation>eine RPG-Maker-Figur braucht eine Animation mit %1, und die Bibliothek hat keine Animationen</translation>
    </message>
    <message>
        <source>an RPG Maker character needs an animation of %1, and the library has none: %2</source>
        <translation>eine RPG-Maker-Figur braucht eine Animation mit %1, und die Bibliothek hat keine: %2</translation>
    </message>
</context>
<context>
    <name>varnhold::Previews</name>
    <message>
        <source>an animated preview plays one of the library&apos;s animations, but its %1 names none</source>
        <translation>eine animierte Vorschau spielt eine der Animationen der Bibliothek ab, aber ihre %1 nennt keine</translation>
    </message>
    <message>
        <source>the library has no animation &quot;%1&quot;; its animations are %2</source>
        <translation>die Bibliothek hat keine Animation „%1“; ihre Animationen sind %2</translation>
    </message>
    <message>
        <source>the animation &quot;%1&quot; faces no directions, so it takes no direction &quot;%2&quot;</source>
        <translation>die Animation „%1“ blickt in keine Richtung, daher nimmt sie keine Richtung „%2“</translation>
    </message>
    <message>
        <source>the animation &quot;%1&quot; has no direction &quot;%2&quot;; its directions are %3</source>
        <translation>die Animation „%1“ hat keine Richtung „%2“; ihre Richtungen sind %3</translation>
    </message>
    <message>
        <source>the library&apos;s sheet has no row for the animation &quot;%1&quot;</source>
        <translation>das Spritesheet der Bibliothek hat keine Zeile für die Animation „%1“</translation>
    </message>
    <message>
        <source>Cannot write %1: %2 frames of %3 × %4 at scale %5 are more pixels than an animated preview holds (%6 Mi); choose a smaller scale</source>
        <translation>%1 kann nicht geschrieben werden: %2 Frames von %3 × %4 bei Skalierung %5 sind mehr Pixel, als eine animierte Vorschau fasst (%6 Mi); wählen Sie eine kleinere Skalierung</translation>
    </message>
    <message>
        <source>Cannot encode APNG image %1: out of memory</source>
        <translation>APNG-Bild %1 kann nicht kodiert werden: kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>Cannot encode APNG image %1: it has no frames</source>
        <translation>APNG-Bild %1 kann nicht kodiert werden: es hat keine Frames</translation>
    </message>
    <message>
        <source>Cannot encode GIF image %1: %2</source>
        <translation>GIF-Bild %1 kann nicht kodiert werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: frame %2 draws more than %3 colours, more than a GIF frame holds beside its transparent one; export it as .apng or .webp, which keep every colour</source>
        <translation>%1 kann nicht geschrieben werden: Frame %2 zeichnet mehr als %3 Farben, mehr als ein GIF-Frame neben seiner durchsichtigen fasst; exportieren Sie es als .apng oder .webp, die jede Farbe behalten</translation>
    </message>
    <message>
        <source>Cannot encode WebP image %1: %2</source>
        <translation>WebP-Bild %1 kann nicht kodiert werden: %2</translation>
    </message>
    <message>
        <source>libwebp is not the version it was built with</source>
        <translation>libwebp ist nicht die Version, mit der es gebaut wurde</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
</context>
<context>
    <name>varnhold::RandomRulesDialog</name>
    <message>
        <source>Random rules</source>
        <translation>Zufallsregeln</translation>
    </message>
    <message>
        <source>How Edit → Random character draws in this library. OK writes the rules into %1 and they hold at once; the file&apos;s other contents stay as they are.</source>
        <translation>Wie Bearbeiten → Zufallsfigur in dieser Bibliothek zieht. OK schreibt die Regeln in %1, und sie gelten sofort; der übrige Inhalt der Datei bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>Drawn together</source>
        <translation>Zusammen gezogen</translation>
    </message>
    <message>
        <source>Their variants are matched by name: the first part leads.</source>
        <translation>Ihre Varianten werden nach dem Namen zugeordnet: der erste Teil führt.</translation>
    </message>
    <message>
        <source>Drawn apart</source>
        <translation>Getrennt gezogen</translation>
    </message>
    <message>
        <source>At most one of them is drawn.</source>
        <translation>Höchstens einer von ihnen wird gezogen.</translation>
    </message>
    <message>
        <source>These rules of the file could not be read; OK leaves them out:
%1</source>
        <translation>Diese Regeln der Datei konnten nicht gelesen werden; OK lässt sie weg:
%1</translation>
    </message>
    <message>
        <source>&amp;Add the ticked parts as a group</source>
        <translation>Die angekreuzten Teile als Gruppe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Remove the group</source>
        <translation>Die Gruppe entfernen</translation>
    </message>
    <message>
        <source>Chance of being left empty</source>
        <translation>Chance, leer zu bleiben</translation>
    </message>
    <message>
        <source>Ticked parts are left empty this often; the others as the library has them.</source>
        <translation>Angekreuzte Teile bleiben so oft leer; die anderen, wie die Bibliothek sie hat.</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Part/file pattern</source>
        <translation>Muster Teil/Datei</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Add a &amp;weight</source>
        <translation>Ein &amp;Gewicht hinzufügen</translation>
    </message>
    <message>
        <source>Remove the weight</source>
        <translation>Das Gewicht entfernen</translation>
    </message>
    <message>
        <source>Variants whose &quot;Part/file&quot; matches a pattern (* for any letters) are drawn that much more often; the others weigh 1.</source>
        <translation>Varianten, deren &quot;Part/file&quot; auf ein Muster passt (* für beliebige Buchstaben), werden entsprechend öfter gezogen; die anderen wiegen 1.</translation>
    </message>
</context>
<context>
    <name>varnhold::Reading</name>
    <message>
        <source>%1 is not written to %2: that file is %3 %4</source>
        <translation>%1 wird nicht nach %2 geschrieben: diese Datei ist %3 %4</translation>
    </message>
    <message>
        <source>the variant</source>
        <translation>die Variante</translation>
    </message>
    <message>
        <source>the credits file</source>
        <translation>die Urheberdatei</translation>
    </message>
    <message>
        <source>the library file</source>
        <translation>die Bibliotheksdatei</translation>
    </message>
    <message>
        <source>the palette</source>
        <translation>die Palette</translation>
    </message>
    <message>
        <source>the composition</source>
        <translation>die Komposition</translation>
    </message>
    <message>
        <source>the background</source>
        <translation>der Hintergrund</translation>
    </message>
    <message>
        <source>The tile</source>
        <translation>Die Kachel</translation>
    </message>
    <message>
        <source>%1 is not written to %2: the library would read a new file there as %3</source>
        <translation>%1 wird nicht nach %2 geschrieben: die Bibliothek würde eine neue Datei dort als %3 lesen</translation>
    </message>
    <message>
        <source>its credits file</source>
        <translation>ihre Urheberdatei</translation>
    </message>
    <message>
        <source>its library file</source>
        <translation>ihre Bibliotheksdatei</translation>
    </message>
    <message>
        <source>the credits file of &quot;%1&quot;</source>
        <translation>die Urheberdatei von „%1“</translation>
    </message>
    <message>
        <source>a palette</source>
        <translation>eine Palette</translation>
    </message>
</context>
<context>
    <name>varnhold::Recovery</name>
    <message>
        <source>The recovery file %1 could not be read, and is kept as %2. %3</source>
        <translation>Die Wiederherstellungsdatei %1 konnte nicht gelesen werden und wird als %2 aufbewahrt. %3</translation>
    </message>
    <message>
        <source>%1 is not a recovery file: %2</source>
        <translation>%1 ist keine Wiederherstellungsdatei: %2</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>sie enthält kein JSON-Objekt</translation>
    </message>
    <message>
        <source>it holds no composition</source>
        <translation>sie enthält keine Komposition</translation>
    </message>
    <message>
        <source>it names no library</source>
        <translation>sie nennt keine Bibliothek</translation>
    </message>
    <message>
        <source>Cannot lock the recovery file %1</source>
        <translation>Die Wiederherstellungsdatei %1 kann nicht gesperrt werden</translation>
    </message>
</context>
<context>
    <name>varnhold::RulesFile</name>
    <message>
        <source>%1 is not a JSON object (%2 at byte %3); the random rules were not written</source>
        <translation>%1 ist kein JSON-Objekt (%2 bei Byte %3); die Zufallsregeln wurden nicht geschrieben</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>The random rules could not be written into %1 without breaking it</source>
        <translation>Die Zufallsregeln konnten nicht in %1 geschrieben werden, ohne die Datei zu beschädigen</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2); the random rules were not written</source>
        <translation>%1 kann nicht gelesen werden (%2); die Zufallsregeln wurden nicht geschrieben</translation>
    </message>
</context>
<context>
    <name>varnhold::ScaleChooser</name>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Every pixel is written as a block this many pixels wide and tall, never smoothed</source>
        <translation>Jedes Pixel wird als Block geschrieben, so viele Pixel breit und hoch, nie geglättet</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>Ska&amp;lierung:</translation>
    </message>
    <message>
        <source>written at %1×%2 pixels</source>
        <translation>geschrieben mit %1×%2 Pixeln</translation>
    </message>
</context>
<context>
    <name>varnhold::Sheets</name>
    <message>
        <source>The character</source>
        <translation>Die Figur</translation>
    </message>
    <message>
        <source>The sheet</source>
        <translation>Das Spritesheet</translation>
    </message>
    <message>
        <source>The sheet&apos;s metadata</source>
        <translation>Die Metadaten des Spritesheets</translation>
    </message>
    <message>
        <source>The sheet&apos;s credits file</source>
        <translation>Die Urheberdatei des Spritesheets</translation>
    </message>
    <message>
        <source>%1 of %2 characters written</source>
        <translation>%1 von %2 Figuren geschrieben</translation>
    </message>
    <message>
        <source>the library %1 makes only %2 different characters, not %3; wrote %2</source>
        <translation>die Bibliothek %1 ergibt nur %2 verschiedene Figuren, nicht %3; %2 geschrieben</translation>
    </message>
    <message>
        <source>%1 names a part the catalogue does not have: %2</source>
        <translation>%1 nennt einen Teil, den der Katalog nicht hat: %2</translation>
    </message>
    <message>
        <source>%1 picks what the library %2 does not hold: %3</source>
        <translation>%1 wählt, was die Bibliothek %2 nicht enthält: %3</translation>
    </message>
    <message>
        <source>%1: %2 is moved wholly off the tile (offset %3, %4), so it is not drawn</source>
        <translation>%1: %2 ist ganz aus der Kachel geschoben (Versatz %3, %4), daher wird es nicht gezeichnet</translation>
    </message>
    <message>
        <source>The output folder %1 does not exist</source>
        <translation>Der Ausgabeordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>The output folder %1 is not a folder</source>
        <translation>Der Ausgabeordner %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>Cannot write to the output folder %1: %2</source>
        <translation>In den Ausgabeordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no sheet written: not one composition could be composed</source>
        <translation>kein Spritesheet geschrieben: keine einzige Komposition konnte zusammengesetzt werden</translation>
    </message>
    <message>
        <source>the sheet would be %1 × %2 pixels, larger than %3 on a side, the largest texture most engines load</source>
        <translation>das Spritesheet wäre %1 × %2 Pixel, größer als %3 je Seite, die größte Textur, die die meisten Engines laden</translation>
    </message>
    <message>
        <source>%1; no --columns fits %2 %3 with --padding %4: at most %5 fit in one sheet</source>
        <translation>%1; kein --columns fasst %2 %3 mit --padding %4: höchstens %5 passen in ein Spritesheet</translation>
    </message>
    <message>
        <source>%1; --columns %2 would fit</source>
        <translation>%1; --columns %2 würde passen</translation>
    </message>
    <message>
        <source>%1; --columns from %2 to %3 would fit</source>
        <translation>%1; --columns von %2 bis %3 würde passen</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>Kachel</translation>
    </message>
    <message>
        <source>tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>%1 is not written: a character of this library is %2 frames (%3 rows of up to %4), and a character&apos;s sheet holds at most %5; give the library file fewer animations, directions or frames</source>
        <translation>%1 wird nicht geschrieben: eine Figur dieser Bibliothek hat %2 Frames (%3 Zeilen mit bis zu %4), und das Spritesheet einer Figur fasst höchstens %5; geben Sie der Bibliotheksdatei weniger Animationen, Richtungen oder Frames</translation>
    </message>
</context>
<context>
    <name>varnhold::SheetsAndCasts</name>
    <message>
        <source>The sheet %1 is not written: a sheet is a PNG, not a .%2 file</source>
        <translation>Das Spritesheet %1 wird nicht geschrieben: ein Spritesheet ist ein PNG, keine .%2-Datei</translation>
    </message>
    <message>
        <source>Compositions to pack into a sheet</source>
        <translation>Kompositionen, die in ein Spritesheet gepackt werden</translation>
    </message>
    <message>
        <source>Varnhold compositions (*.varnhold)</source>
        <translation>Varnhold-Kompositionen (*.varnhold)</translation>
    </message>
    <message>
        <source>Export sheet</source>
        <translation>Spritesheet exportieren</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Packing the sheet…</source>
        <translation>Das Spritesheet wird gepackt…</translation>
    </message>
    <message>
        <source>Cancelled the sheet: nothing was written</source>
        <translation>Spritesheet abgebrochen: nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>No sheet was written.</source>
        <translation>Es wurde kein Spritesheet geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n Kachel</numerusform>
            <numerusform>%n Kacheln</numerusform>
        </translation>
    </message>
    <message>
        <source>Exported sheet %1 of %2, with %3 and %4</source>
        <translation>Spritesheet %1 aus %2 exportiert, mit %3 und %4</translation>
    </message>
    <message>
        <source>The sheet %1 was written, but not everything went in.</source>
        <translation>Das Spritesheet %1 wurde geschrieben, aber nicht alles kam hinein.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) in %1 would be replaced by the new cast, the first %2.</source>
        <translation>
            <numerusform>%n Datei in %1 würde durch die neue Besetzung ersetzt: %2.</numerusform>
            <numerusform>%n Dateien in %1 würden durch die neue Besetzung ersetzt, als erste %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them, or make the cast in the new folder %1?</source>
        <translation>Sie ersetzen oder die Besetzung im neuen Ordner %1 erstellen?</translation>
    </message>
    <message>
        <source>Making the cast…</source>
        <translation>Die Besetzung wird erstellt…</translation>
    </message>
    <message>
        <source>Cancelled the cast: nothing of it was kept</source>
        <translation>Besetzung abgebrochen: nichts davon wurde behalten</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s)</source>
        <translation>
            <numerusform>%n Figur</numerusform>
            <numerusform>%n Figuren</numerusform>
        </translation>
    </message>
    <message>
        <source>Made %1 with seed %2 and the sheet %3 in %4</source>
        <translation>%1 mit Startwert %2 und das Spritesheet %3 in %4 erstellt</translation>
    </message>
    <message numerus="yes">
        <source>Only %1 of the %n character(s) asked for were made.</source>
        <translation>
            <numerusform>Nur %1 der verlangten %n Figur wurde erstellt.</numerusform>
            <numerusform>Nur %1 der verlangten %n Figuren wurden erstellt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cast was made, but not everything went as asked.</source>
        <translation>Die Besetzung wurde erstellt, aber nicht alles lief wie verlangt.</translation>
    </message>
    <message>
        <source>Copied the credits</source>
        <translation>Urheberangaben kopiert</translation>
    </message>
</context>
<context>
    <name>varnhold::ShortcutsWindow</name>
    <message>
        <source>Click a cell of a picker</source>
        <translation>Eine Zelle einer Auswahlleiste anklicken</translation>
    </message>
    <message>
        <source>Pick that variant (the first, empty cell takes the part off)</source>
        <translation>Diese Variante wählen (die erste, leere Zelle nimmt den Teil ab)</translation>
    </message>
    <message>
        <source>Hover a cell</source>
        <translation>Über einer Zelle verweilen</translation>
    </message>
    <message>
        <source>Show the part&apos;s name and the variant&apos;s file name</source>
        <translation>Den Namen des Teils und den Dateinamen der Variante zeigen</translation>
    </message>
    <message>
        <source>Wheel over a picker</source>
        <translation>Mausrad über einer Auswahlleiste</translation>
    </message>
    <message>
        <source>Scroll the pickers up and down, or the picker sideways when they all fit</source>
        <translation>Die Auswahlleisten auf und ab blättern, oder die Auswahlleiste seitwärts, wenn alle passen</translation>
    </message>
    <message>
        <source>Shift+wheel or a sideways swipe over a picker</source>
        <translation>Umschalt+Mausrad oder seitliches Wischen über einer Auswahlleiste</translation>
    </message>
    <message>
        <source>Scroll the picker sideways</source>
        <translation>Die Auswahlleiste seitwärts blättern</translation>
    </message>
    <message>
        <source>Ctrl+wheel over the pickers</source>
        <translation>Strg+Mausrad über den Auswahlleisten</translation>
    </message>
    <message>
        <source>Show their cells larger or smaller (2×, 3× or 4×, as View → Picker size)</source>
        <translation>Ihre Zellen größer oder kleiner zeigen (2×, 3× oder 4×, wie Ansicht → Größe der Auswahlleisten)</translation>
    </message>
    <message>
        <source>Click a palette beside a part&apos;s name or under Ramps</source>
        <translation>Eine Palette neben dem Namen eines Teils oder unter Rampen anklicken</translation>
    </message>
    <message>
        <source>Recolour that part, or that ramp in every part (the first, crossed out, is as drawn)</source>
        <translation>Diesen Teil umfärben, oder diese Rampe in jedem Teil (die erste, durchgestrichene, ist wie gezeichnet)</translation>
    </message>
    <message>
        <source>Click the lock at the end of a part&apos;s line</source>
        <translation>Das Schloss am Ende der Zeile eines Teils anklicken</translation>
    </message>
    <message>
        <source>Keep that part as it is through Random character, or let Random draw it again</source>
        <translation>Diesen Teil bei Zufallsfigur so behalten, wie er ist, oder Zufall ihn wieder ziehen lassen</translation>
    </message>
    <message>
        <source>Click a character in the party</source>
        <translation>Eine Figur in der Party anklicken</translation>
    </message>
    <message>
        <source>Make that random character the one you edit, as one step to undo (View → Party of random characters)</source>
        <translation>Diese Zufallsfigur zu der machen, die Sie bearbeiten, als ein Schritt zum Rückgängigmachen (Ansicht → Party der Zufallsfiguren)</translation>
    </message>
    <message>
        <source>Drag a row of the drawing order</source>
        <translation>Eine Zeile der Zeichenreihenfolge ziehen</translation>
    </message>
    <message>
        <source>Move that part to a new place in the drawing order</source>
        <translation>Diesen Teil an einen neuen Platz in der Zeichenreihenfolge bewegen</translation>
    </message>
    <message>
        <source>Right-click a picker or a row of the drawing order</source>
        <translation>Rechtsklick auf eine Auswahlleiste oder eine Zeile der Zeichenreihenfolge</translation>
    </message>
    <message>
        <source>That part&apos;s commands</source>
        <translation>Die Befehle dieses Teils</translation>
    </message>
    <message>
        <source>Right-click the preview</source>
        <translation>Rechtsklick auf die Vorschau</translation>
    </message>
    <message>
        <source>Every command, in the menus of the menu bar</source>
        <translation>Jeder Befehl, in den Menüs der Menüleiste</translation>
    </message>
    <message>
        <source>Ctrl+wheel over the preview</source>
        <translation>Strg+Mausrad über der Vorschau</translation>
    </message>
    <message>
        <source>Zoom the preview in or out</source>
        <translation>Die Vorschau vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>Click a part on the preview</source>
        <translation>Einen Teil auf der Vorschau anklicken</translation>
    </message>
    <message>
        <source>Select the part whose pixel shows there</source>
        <translation>Den Teil auswählen, dessen Pixel dort zu sehen ist</translation>
    </message>
    <message>
        <source>Drag a part on the preview</source>
        <translation>Einen Teil auf der Vorschau ziehen</translation>
    </message>
    <message>
        <source>Nudge it by whole tile pixels, as one step to undo</source>
        <translation>Ihn um ganze Pixel der Kachel schieben, als ein Schritt zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>Drop picture files on a picker</source>
        <translation>Bilddateien auf einer Auswahlleiste ablegen</translation>
    </message>
    <message>
        <source>Copy them into that part&apos;s folder</source>
        <translation>Sie in den Ordner dieses Teils kopieren</translation>
    </message>
    <message>
        <source>In the window</source>
        <translation>Im Fenster</translation>
    </message>
    <message>
        <source>In a picker that has the focus: previous or next variant, or none</source>
        <translation>In einer Auswahlleiste mit dem Fokus: vorige oder nächste Variante, oder keine</translation>
    </message>
    <message>
        <source>In a palette chooser that has the focus: the palette before or after the chosen one</source>
        <translation>In einer Palettenauswahl mit dem Fokus: die Palette vor oder nach der gewählten</translation>
    </message>
    <message>
        <source>In the drawing order: select the part above or below</source>
        <translation>In der Zeichenreihenfolge: den Teil darüber oder darunter auswählen</translation>
    </message>
    <message>
        <source>Varnhold keyboard and mouse</source>
        <translation>Varnhold: Tastatur und Maus</translation>
    </message>
</context>
<context>
    <name>varnhold::Strips</name>
    <message>
        <source>Nothing was copied: the part folder %1 does not exist</source>
        <translation>Nichts wurde kopiert: der Teilordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1: not a BMP or PNG picture</source>
        <translation>%1: kein BMP- oder PNG-Bild</translation>
    </message>
    <message>
        <source>%1: too large to be a variant (%2 bytes)</source>
        <translation>%1: zu groß für eine Variante (%2 Bytes)</translation>
    </message>
    <message>
        <source>%1: holds no picture</source>
        <translation>%1: enthält kein Bild</translation>
    </message>
    <message>
        <source>%1: another of the files is named %2 too</source>
        <translation>%1: eine andere der Dateien heißt auch %2</translation>
    </message>
    <message>
        <source>Nothing was copied to %1. Varnhold cannot read these as pictures:</source>
        <translation>Nichts wurde nach %1 kopiert. Varnhold kann diese nicht als Bilder lesen:</translation>
    </message>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>%1 kann nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <source>The library folder %1 does not exist</source>
        <translation>Der Bibliotheksordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>The library folder %1 is not a folder</source>
        <translation>Der Bibliotheksordner %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>Cannot create a folder in %1: %2</source>
        <translation>In %1 kann kein Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>Not a file that can be read</source>
        <translation>Keine Datei, die gelesen werden kann</translation>
    </message>
    <message>
        <source>The strip of this part would be too large (%1); none of its variants were loaded</source>
        <translation>Der Streifen dieses Teils wäre zu groß (%1); keine seiner Varianten wurde geladen</translation>
    </message>
    <message>
        <source>more than %1 pixels</source>
        <translation>mehr als %1 Pixel</translation>
    </message>
    <message>
        <source>%1 × %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
    <message>
        <source>The part folder is missing</source>
        <translation>Der Teilordner fehlt</translation>
    </message>
    <message>
        <source>The part folder is missing; the folder &quot;%1&quot; beside it must be named &quot;%2&quot;, in that letter case</source>
        <translation>Der Teilordner fehlt; der Ordner „%1“ daneben muss „%2“ heißen, in genau dieser Groß- und Kleinschreibung</translation>
    </message>
    <message>
        <source>%1 is %2 × %3 pixels; a variant of this library is %4 × %5 (the whole sheet) or at most %6 × %7 (one cell, drawn on every frame)</source>
        <translation>%1 ist %2 × %3 Pixel; eine Variante dieser Bibliothek ist %4 × %5 (das ganze Spritesheet) oder höchstens %6 × %7 (eine Zelle, auf jeden Frame gezeichnet)</translation>
    </message>
</context>
<context>
    <name>varnhold::VariantPicker</name>
    <message>
        <source>%1: none</source>
        <translation>%1: keine</translation>
    </message>
    <message>
        <source>%1: empty cell</source>
        <translation>%1: leere Zelle</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>varnhold::Wildcards</name>
    <message>
        <source>its range &quot;%1-%2&quot; runs backwards</source>
        <translation>sein Bereich „%1-%2“ läuft rückwärts</translation>
    </message>
    <message>
        <source>its &quot;[&quot; is not closed by &quot;]&quot;</source>
        <translation>sein &quot;[&quot; wird nicht durch &quot;]&quot; geschlossen</translation>
    </message>
</context>
<context>
    <name>varnhold::WindowMenus</name>
    <message>
        <source>Nudge &amp;up</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Nudge &amp;right</source>
        <translation>Nach &amp;rechts schieben</translation>
    </message>
    <message>
        <source>Nudge &amp;down</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>Nudge &amp;left</source>
        <translation>Nach &amp;links schieben</translation>
    </message>
    <message>
        <source>Put &amp;back in place</source>
        <translation>&amp;Zurück an seinen Platz</translation>
    </message>
    <message>
        <source>Move ba&amp;ck in the drawing order</source>
        <translation>In der Zeichenreihenfolge nach &amp;hinten</translation>
    </message>
    <message>
        <source>Move &amp;forward in the drawing order</source>
        <translation>In der Zeichenreihenfolge nach &amp;vorne</translation>
    </message>
    <message>
        <source>&amp;Previous variant</source>
        <translation>Vorherige V&amp;ariante</translation>
    </message>
    <message>
        <source>&amp;Next variant</source>
        <translation>&amp;Nächste Variante</translation>
    </message>
    <message>
        <source>Pr&amp;evious palette</source>
        <translation>Vorherige Pal&amp;ette</translation>
    </message>
    <message>
        <source>Ne&amp;xt palette</source>
        <translation>Nächs&amp;te Palette</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>As drawn</source>
        <translation>Wie gezeichnet</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New character</source>
        <translation>&amp;Neue Figur</translation>
    </message>
    <message>
        <source>&amp;Open composition…</source>
        <translation>Komposition &amp;öffnen…</translation>
    </message>
    <message>
        <source>&amp;Recent compositions</source>
        <translation>&amp;Zuletzt geöffnete Kompositionen</translation>
    </message>
    <message>
        <source>&amp;Save composition</source>
        <translation>Komposition &amp;speichern</translation>
    </message>
    <message>
        <source>Save composition &amp;as…</source>
        <translation>Komposition speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Export tile as bitmap…</source>
        <translation>Kachel als Bitmap &amp;exportieren…</translation>
    </message>
    <message>
        <source>Export s&amp;heet…</source>
        <translation>Sprites&amp;heet exportieren…</translation>
    </message>
    <message>
        <source>Make a &amp;cast…</source>
        <translation>Besetzung e&amp;rstellen…</translation>
    </message>
    <message>
        <source>Export charac&amp;ter…</source>
        <translation>&amp;Figur exportieren…</translation>
    </message>
    <message>
        <source>Export ani&amp;mation…</source>
        <translation>&amp;Animation exportieren…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Ra&amp;ndom character</source>
        <translation>&amp;Zufallsfigur</translation>
    </message>
    <message>
        <source>&amp;Copy tile</source>
        <translation>Kachel &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Part</source>
        <translation>&amp;Teil</translation>
    </message>
    <message>
        <source>P&amp;alette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>Ramp&amp;s</source>
        <translation>Ra&amp;mpen</translation>
    </message>
    <message>
        <source>&amp;Keep through Random</source>
        <translation>&amp;Bei Zufall behalten</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>Bib&amp;liothek</translation>
    </message>
    <message>
        <source>&amp;Read the library again</source>
        <translation>Bibliothek &amp;neu einlesen</translation>
    </message>
    <message>
        <source>Reading the library again</source>
        <translation>Die Bibliothek wird neu eingelesen</translation>
    </message>
    <message>
        <source>&amp;Open library folder</source>
        <translation>Bibliotheksordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Credits of this character…</source>
        <translation>&amp;Urheber dieser Figur…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Party of random c&amp;haracters</source>
        <translation>&amp;Party der Zufallsfiguren</translation>
    </message>
    <message>
        <source>Pixel &amp;grid</source>
        <translation>Pixel&amp;raster</translation>
    </message>
    <message>
        <source>Show where part &amp;lands</source>
        <translation>Zeigen, wo der Teil &amp;landet</translation>
    </message>
    <message>
        <source>&amp;Checkerboard behind transparency</source>
        <translation>&amp;Schachbrett hinter Transparenz</translation>
    </message>
    <message>
        <source>Origin &amp;marker</source>
        <translation>Ursprungs&amp;marke</translation>
    </message>
    <message>
        <source>Colour&amp;s</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>&amp;Desktop</translation>
    </message>
    <message>
        <source>&amp;Picker size</source>
        <translation>Größe der Aus&amp;wahlleisten</translation>
    </message>
    <message>
        <source>&amp;%1×</source>
        <translation>&amp;%1×</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard and mouse</source>
        <translation>&amp;Tastatur und Maus</translation>
    </message>
    <message>
        <source>&amp;User manual</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The user manual is not installed: Varnhold looked for index.md in %1.</source>
        <translation>Das Benutzerhandbuch ist nicht installiert: Varnhold hat in %1 nach index.md gesucht.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Pr&amp;eferences…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Random r&amp;ules…</source>
        <translation>Zufalls&amp;regeln…</translation>
    </message>
    <message>
        <source>Fit to &amp;window</source>
        <translation>Auf Fenstergröße &amp;zoomen</translation>
    </message>
    <message>
        <source>Edit &amp;variant in %1</source>
        <translation>Variante &amp;in %1 bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Mirror part</source>
        <translation>Teil &amp;spiegeln</translation>
    </message>
    <message>
        <source>Open &amp;library…</source>
        <translation>Bib&amp;liothek öffnen…</translation>
    </message>
    <message>
        <source>Recent librar&amp;ies</source>
        <translation>Zuletzt geöffnete B&amp;ibliotheken</translation>
    </message>
</context>
<context>
    <name>varnhold::WindowReports</name>
    <message>
        <source>%1: palette </source>
        <translation>%1: Palette </translation>
    </message>
    <message>
        <source>ramp %1: palette </source>
        <translation>Rampe %1: Palette </translation>
    </message>
    <message>
        <source>Some choices %1 makes are not in the library; they are kept, and drawn once their files are back:</source>
        <translation>Einige Entscheidungen, die %1 trifft, sind nicht in der Bibliothek; sie werden behalten und gezeichnet, sobald ihre Dateien zurück sind:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 names a part the catalogue does not have, which is left out: %2</source>
        <translation>%1 nennt einen Teil, den der Katalog nicht hat; er wird weggelassen: %2</translation>
    </message>
    <message>
        <source>Varnhold started, but some files could not be read:</source>
        <translation>Varnhold wurde gestartet, aber einige Dateien konnten nicht gelesen werden:</translation>
    </message>
    <message>
        <source>
and %1 more</source>
        <translation>
und %1 weitere</translation>
    </message>
</context>
</TS>
