"""A strict reader of Godot 4's text scene and resource format (.tscn, .tres) as Godot's "TSCN
file format" documentation gives it: a file descriptor, then sections in the order ext_resource,
sub_resource, then node (a scene) or resource (a resource), each a header in brackets followed by
"key = value" lines whose values are Godot's variant literals. Anything else is refused with the
line it was found on."""

import re


class Refused(Exception):
    pass


class StringName(str):
    """&"walk": a StringName, told apart from a String."""


class Call:
    """A constructor: Vector2(0, -7), ExtResource("1"), Rect2(0, 0, 32, 32)."""

    def __init__(self, name, args):
        self.name = name
        self.args = args

    def __eq__(self, other):
        return isinstance(other, Call) and (self.name, self.args) == (other.name, other.args)

    def __repr__(self):
        return f"{self.name}{tuple(self.args)}"


# The constructors these files may hold; any other is a mistake.
CONSTRUCTORS = {"Vector2": 2, "Vector2i": 2, "Rect2": 4, "Rect2i": 4, "Color": 4, "ExtResource": 1, "SubResource": 1}
NUMBER = re.compile(r"-?(?:\d+\.\d*|\d*\.\d+|\d+)(?:e[+-]?\d+)?")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
PROPERTY = re.compile(r"[A-Za-z_][A-Za-z0-9_/:]*")
ESCAPES = {'"': '"', "\\": "\\", "n": "\n", "t": "\t", "r": "\r"}


class Reader:
    def __init__(self, text, name):
        self.text = text
        self.at = 0
        self.name = name

    def line(self):
        return self.text.count("\n", 0, self.at) + 1

    def refuse(self, what):
        raise Refused(f"{self.name}:{self.line()}: {what}")

    def peek(self, ahead=0):
        return self.text[self.at + ahead] if self.at + ahead < len(self.text) else ""

    def spaces(self, newlines=False):
        while self.peek() == " " or self.peek() == "\t" or (newlines and self.peek() == "\n"):
            self.at += 1

    def expect(self, literal):
        if not self.text.startswith(literal, self.at):
            self.refuse(f"expected {literal!r}, found {self.text[self.at:self.at + 20]!r}")
        self.at += len(literal)

    def string(self):
        self.expect('"')
        out = []
        while True:
            c = self.peek()
            if c == "":
                self.refuse("a string that does not end")
            self.at += 1
            if c == '"':
                return "".join(out)
            if c == "\\":
                e = self.peek()
                self.at += 1
                if e in ESCAPES:
                    out.append(ESCAPES[e])
                elif e == "u":
                    out.append(chr(int(self.text[self.at:self.at + 4], 16)))
                    self.at += 4
                else:
                    self.refuse(f"an unknown escape \\{e}")
            else:
                out.append(c)

    def value(self):
        c = self.peek()
        if c == '"':
            return self.string()
        if c == "&":
            self.at += 1
            return StringName(self.string())
        if c == "[":
            self.at += 1
            items = []
            self.spaces(True)
            if self.peek() == "]":
                self.at += 1
                return items
            while True:
                self.spaces(True)
                items.append(self.value())
                self.spaces(True)
                if self.peek() == ",":
                    self.at += 1
                    continue
                self.expect("]")
                return items
        if c == "{":
            self.at += 1
            entries = {}
            self.spaces(True)
            if self.peek() == "}":
                self.at += 1
                return entries
            while True:
                self.spaces(True)
                key = self.value()
                if not isinstance(key, str) or isinstance(key, StringName):
                    self.refuse(f"a dictionary key that is not a string: {key!r}")
                if key in entries:
                    self.refuse(f"the key {key!r} twice")
                self.spaces()
                self.expect(":")
                self.spaces()
                entries[key] = self.value()
                self.spaces(True)
                if self.peek() == ",":
                    self.at += 1
                    continue
                self.expect("}")
                return entries
        number = NUMBER.match(self.text, self.at)
        if number:
            self.at = number.end()
            text = number.group()
            return float(text) if any(ch in text for ch in ".e") else int(text)
        word = IDENTIFIER.match(self.text, self.at)
        if not word:
            self.refuse(f"no value at {self.text[self.at:self.at + 20]!r}")
        self.at = word.end()
        if word.group() in ("true", "false"):
            return word.group() == "true"
        if word.group() == "null":
            return None
        if word.group() not in CONSTRUCTORS:
            self.refuse(f"an unknown constructor or word {word.group()!r}")
        self.expect("(")
        args = []
        self.spaces()
        while self.peek() != ")":
            args.append(self.value())
            self.spaces()
            if self.peek() == ",":
                self.at += 1
                self.spaces()
            elif self.peek() != ")":
                self.refuse("arguments not separated by commas")
        self.at += 1
        if len(args) != CONSTRUCTORS[word.group()]:
            self.refuse(f"{word.group()} takes {CONSTRUCTORS[word.group()]} arguments, not {len(args)}")
        return Call(word.group(), args)

    def end_of_line(self):
        self.spaces()
        if self.peek() not in ("\n", ""):
            self.refuse(f"more on the line: {self.text[self.at:self.at + 20]!r}")
        if self.peek() == "\n":
            self.at += 1

    def sections(self):
        """[(tag, attributes, properties, line)] in file order."""
        sections = []
        while True:
            self.spaces(True)
            if self.peek() == "":
                return sections
            if self.peek() == ";":  # a comment line
                while self.peek() not in ("\n", ""):
                    self.at += 1
                continue
            line = self.line()
            if self.peek() == "[":
                self.at += 1
                tag = IDENTIFIER.match(self.text, self.at)
                if not tag:
                    self.refuse("a section without a tag")
                self.at = tag.end()
                attributes = {}
                while True:
                    self.spaces()
                    if self.peek() == "]":
                        self.at += 1
                        break
                    key = IDENTIFIER.match(self.text, self.at)
                    if not key:
                        self.refuse(f"a broken attribute in [{tag.group()}]")
                    self.at = key.end()
                    self.expect("=")
                    if key.group() in attributes:
                        self.refuse(f"the attribute {key.group()} twice")
                    attributes[key.group()] = self.value()
                self.end_of_line()
                sections.append((tag.group(), attributes, {}, line))
            else:
                if not sections:
                    self.refuse("a property before any section")
                key = PROPERTY.match(self.text, self.at)
                if not key:
                    self.refuse(f"neither a section nor a property: {self.text[self.at:self.at + 20]!r}")
                self.at = key.end()
                self.spaces()
                self.expect("=")
                self.spaces()
                properties = sections[-1][2]
                if key.group() in properties:
                    self.refuse(f"the property {key.group()} twice")
                properties[key.group()] = self.value()
                self.end_of_line()


def references(value, kind):
    """Every id value refers to by ExtResource or SubResource (kind), however deep."""
    if isinstance(value, Call):
        if value.name == kind:
            yield value.args[0]
        for arg in value.args:
            yield from references(arg, kind)
    elif isinstance(value, list):
        for item in value:
            yield from references(item, kind)
    elif isinstance(value, dict):
        for item in value.values():
            yield from references(item, kind)


def read(text, name, descriptor, body):
    """The file's sections checked against the documented rules: the descriptor first with format=3
    and load_steps one more than the resources, then ext_resource, sub_resource and body sections
    in that order, every id declared once and before it is used."""
    sections = Reader(text, name).sections()
    if not sections or sections[0][0] != descriptor:
        raise Refused(f"{name}: the file does not start with [{descriptor} ...]")
    head = sections[0][1]
    if head.get("format") != 3:
        raise Refused(f"{name}: format={head.get('format')}, not 3")
    order = {"ext_resource": 0, "sub_resource": 1, body: 2, "connection": 3}
    rank = -1
    declared = {"ExtResource": {}, "SubResource": {}}
    for tag, attributes, properties, line in sections[1:]:
        if tag not in order:
            raise Refused(f"{name}:{line}: a [{tag}] section has no place here")
        if order[tag] < rank:
            raise Refused(f"{name}:{line}: [{tag}] after a later kind of section")
        rank = order[tag]
        for kind in declared:
            for used in references(list(properties.values()), kind):
                if used not in declared[kind]:
                    raise Refused(f"{name}:{line}: {kind}({used!r}) used before it is declared")
        if tag in ("ext_resource", "sub_resource"):
            kind = "ExtResource" if tag == "ext_resource" else "SubResource"
            needed = {"type", "id"} | ({"path"} if tag == "ext_resource" else set())
            allowed = needed | ({"uid"} if tag == "ext_resource" else set())
            if not needed <= attributes.keys() or not attributes.keys() <= allowed:
                raise Refused(f"{name}:{line}: [{tag}] with attributes {sorted(attributes)}")
            if attributes["id"] in declared[kind]:
                raise Refused(f"{name}:{line}: the id {attributes['id']!r} twice")
            if tag == "ext_resource" and properties:
                raise Refused(f"{name}:{line}: properties under an ext_resource")
            declared[kind][attributes["id"]] = (attributes, properties)
    resources = len(declared["ExtResource"]) + len(declared["SubResource"])
    if head.get("load_steps", 1) != resources + 1:
        raise Refused(f"{name}: load_steps={head.get('load_steps')} for {resources} resources")
    if resources + 1 == 1 and "load_steps" in head:
        raise Refused(f"{name}: load_steps written for a file without resources")
    return head, declared, [s for s in sections[1:] if s[0] == body]
