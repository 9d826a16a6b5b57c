#!/usr/bin/env python3
"""Prints the libraries of the game and its engine in layers, from the build's own link lists.

    tools/library_graph.py [build/release/layers.txt]
    tools/library_graph.py --check README.md [build/release/layers.txt]

With --check it prints nothing and fails when the README's picture (the block that starts with
"layer 0") is not what the build's lists make now.

layers.txt is written by every configuration (cmake/Layers.cmake): "NAME|DIR|DEP,DEP..." a line,
the libraries of this project that NAME links. A library's layer is one above the highest layer
it links; layer 0 links none of ours. Each line shows what a library links directly, leaving out
what it already reaches through another of its links, so that every arrow shown is one that
matters. "platform" is the engine as a whole (every platform_* library).
"""

import sys
from pathlib import Path

ENGINE = "platform"


def read_layers(path):
    """The direct links of each library, in the order the build declares them."""
    links = {}
    folders = {}
    for line in Path(path).read_text().splitlines():
        if not line.strip():
            continue
        name, folder, deps = (line.split("|") + [""])[:3]
        links[name] = [d for d in deps.split(",") if d]
        folders[name] = folder
    return links, folders


def expand_engine(links):
    """The link lists with "platform" replaced by every engine library."""
    engine = [n for n in links if n.startswith(ENGINE + "_")]
    expanded = {}
    for name, deps in links.items():
        expanded[name] = []
        for d in deps:
            for e in engine if d == ENGINE else [d]:
                if e not in expanded[name]:
                    expanded[name].append(e)
    return expanded


def reach(links, name):
    """Every library name uses, directly or through others (without itself)."""
    seen = set()
    todo = list(links.get(name, []))
    while todo:
        n = todo.pop()
        if n not in seen:
            seen.add(n)
            todo.extend(links.get(n, []))
    return seen


def essential(links, name):
    """The direct links of name that no other of its links already reaches."""
    direct = links[name]
    through = set()
    for d in direct:
        through |= reach(links, d)
    return [d for d in direct if d not in through]


def layers(links):
    """The layer of each library: 0 when it links none of ours, else one above its highest link."""
    level = {}

    def of(name, path=()):
        if name in path:
            raise SystemExit(f"the libraries link in a circle: {' -> '.join(path + (name,))}")
        if name not in level:
            level[name] = 1 + max((of(d, path + (name,)) for d in links.get(name, [])), default=-1)
        return level[name]

    for n in links:
        of(n)
    return level


def wrapped(head, arrows, columns=100):
    """head and " -> " its arrows, carried on to lines of their own past the given width."""
    if not arrows:
        return head.rstrip()
    lines = [head + " -> " + arrows[0]]
    for a in arrows[1:]:
        if len(lines[-1]) + 2 + len(a) > columns:
            lines[-1] += ","
            lines.append(" " * (len(head) + 4) + a)
        else:
            lines[-1] += ", " + a
    return "\n".join(lines)


def picture(path):
    """The layers of the libraries in layers.txt, as printed."""
    declared, folders = read_layers(path)
    links = expand_engine(declared)
    level = layers(links)
    width = max(len(n) for n in links)
    out = []
    for layer in range(max(level.values()) + 1):
        out.append(f"layer {layer}")
        for name in sorted(n for n in links if level[n] == layer):
            arrows = essential(links, name)
            if ENGINE in declared[name]:
                # (a library that links the whole engine shows it as one arrow)
                arrows = [a for a in arrows if not a.startswith(ENGINE + "_")] + [ENGINE]
            out.append(wrapped(f"  {name:<{width}}  src/{folders[name]:<18}", arrows))
    return "\n".join(out) + "\n"


def readme_picture(readme):
    """The picture in the README: from the line "layer 0" to the end of its block."""
    text = Path(readme).read_text()
    start = text.find("```\nlayer 0\n")
    if start < 0:
        raise SystemExit(f"{readme} holds no picture of the libraries")
    start += 4
    return text[start : text.index("```", start)]


def main():
    args = sys.argv[1:]
    readme = None
    if args[:1] == ["--check"]:
        if len(args) < 2:
            raise SystemExit("usage: library_graph.py --check README.md [layers.txt]")
        readme, args = args[1], args[2:]
    path = args[0] if args else "build/release/layers.txt"
    if not Path(path).is_file():
        raise SystemExit(f"{path} not found: configure a build first (scripts/build release)")
    now = picture(path)
    if readme is None:
        print(now, end="")
    elif readme_picture(readme) != now:
        raise SystemExit(
            f"the picture of the libraries in {readme} is out of date: "
            f"run tools/library_graph.py {path} and put its output there"
        )


if __name__ == "__main__":
    main()
