#!/usr/bin/env python3
"""The whole program as a user meets it, side by side with a minimal C++ program that writes
the same bytes with the same streams and then pauses (bench/baseline.cpp). The release build
of the program links the C++ runtime in; the baseline is linked dynamically, as C++ programs
are by default.

For each run it starts both, types `carbon` and measures the time until the whole result is
on standard output; then, during 5 s of the endless wait, the processor time each uses; and
their resident memory while they wait. Prints the medians over the runs and their ratios.

Usage: bench/program_bench.py [BUILD_DIR] [RUNS]   (default build/release, 20 runs)
"""
import os
import pathlib
import statistics
import subprocess
import sys
import time

from process_probe import processor_ticks, read_output, status_kib

build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/release")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
wait_seconds = 5.0
ticks_per_second = os.sysconf("SC_CLK_TCK")
golden = pathlib.Path(__file__).resolve().parent.parent / "tests/golden/start_screen.txt"
expected = golden.read_bytes() + b"Gotowe!\n\nCa Rb O N "
programs = {"quillomat": build / "quillomat", "baseline": build / "bench/quillomat_baseline"}


def start_until_result(path):
    """Starts the program, types the word, and returns it once the whole result has come."""
    started = time.perf_counter()
    process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    process.stdin.write(b"carbon\n")
    process.stdin.flush()
    received = read_output(process, len(expected))
    elapsed = time.perf_counter() - started
    if received != expected:
        sys.exit(f"{path} wrote unexpected bytes: {received!r}")
    return process, elapsed


def main():
    samples = {name: {"start": [], "cpu": [], "rss": []} for name in programs}
    for _ in range(runs):
        # Alternate which program goes first, so neither always meets a warmer machine.
        order = list(programs.items())
        if _ % 2:
            order.reverse()
        waiting = []
        for name, path in order:
            process, elapsed = start_until_result(path)
            samples[name]["start"].append(elapsed * 1000)
            waiting.append((name, process, processor_ticks(process.pid)))
        time.sleep(wait_seconds)
        for name, process, ticks_before in waiting:
            used = processor_ticks(process.pid) - ticks_before
            samples[name]["cpu"].append(used * 1000 / ticks_per_second)
            samples[name]["rss"].append(status_kib(process.pid, "VmRSS"))
            process.kill()
            process.wait()

    def median(name, key):
        return statistics.median(samples[name][key])

    print(f"medians of {runs} runs (quillomat / baseline)")
    rows = [("start to full result", "start", "ms"),
            (f"processor time in {wait_seconds:.0f} s of waiting", "cpu", "ms"),
            ("resident memory while waiting", "rss", "KiB")]
    for label, key, unit in rows:
        ours, base = median("quillomat", key), median("baseline", key)
        ratio = f"{ours / base:.2f}x" if base else "n/a (baseline 0)"
        print(f"  {label:34} {ours:9.2f} {unit:3} / {base:9.2f} {unit:3}  ratio {ratio}")


if __name__ == "__main__":
    main()
