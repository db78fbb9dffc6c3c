"""Times `python3 -m json.tool INPUT OUTPUT` inside one interpreter, so that its start-up does not count."""

import os
import runpy
import sys
import time


def main(source, result):
    target = result + ".json"
    best = float("inf")
    for _ in range(3):
        sys.argv = ["json.tool", source, target]
        start = time.perf_counter()
        runpy.run_module("json.tool", run_name="__main__")
        best = min(best, time.perf_counter() - start)
    os.remove(target)
    with open(result, "w") as out:
        out.write(f"{best}\n")


main(*sys.argv[1:])
