#!/usr/bin/env python3
"""rewrite_replay.py FILE KEY VALUE: sets the line KEY of a replay to "KEY VALUE" and writes its
checksum line again, so that the file is whole but says something else."""
import sys

path, key, value = sys.argv[1:]
lines = open(path).read().split("\n")
lines = [key + " " + value if l.startswith(key + " ") else l for l in lines if not l.startswith("check ")]
body = "\n".join(l for l in lines if l) + "\n"
h = 1469598103934665603
for b in body.encode():
    h = ((h ^ b) * 1099511628211) % (1 << 64)
open(path, "w").write(body + "check %016x\n" % h)
