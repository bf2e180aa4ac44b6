#!/usr/bin/env python3
"""Words no one should type, against `carbon`: a 2 GiB word with no white space, as a careless
pipe might send (`head -c 2147483648 /dev/zero | tr '\\0' c`), and `< /dev/zero`, a word of
0 bytes that never ends. Each must get the too-long line while the rest of the word stays
unread, so memory and time do not grow with the word.

For each input it starts the program, measures the time until the whole answer is on standard
output, the peak resident memory (VmHWM) and the processor time used up to then. Prints the
medians and their ratios to carbon's. Exits non-zero only when an answer is wrong or missing.

Usage: bench/large_word.py [PROGRAM] [RUNS]   (default build/release/quillomat, 10 runs)
"""
import os
import pathlib
import statistics
import subprocess
import sys
import threading
import time

from process_probe import processor_ticks, read_output, status_kib

program = sys.argv[1] if len(sys.argv) > 1 else "build/release/quillomat"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
ticks_per_second = os.sysconf("SC_CLK_TCK")
golden = pathlib.Path(__file__).resolve().parent.parent / "tests/golden/start_screen.txt"
screen = golden.read_bytes()
too_long = "Niestety text jest za długi (najwyżej 63 znaki)\n".encode("cp852")
word_bytes = 2 * 1024 * 1024 * 1024


def write_word(pipe):
    """Writes the 2 GiB word in 1 MiB pieces, until done or until the program is gone."""
    piece = b"c" * (1024 * 1024)
    try:
        for _ in range(word_bytes // len(piece)):
            pipe.write(piece)
        pipe.close()
    except (BrokenPipeError, ValueError):
        pass


def carbon(process):
    process.stdin.write(b"carbon\n")
    process.stdin.flush()


def two_gib_word(process):
    threading.Thread(target=write_word, args=(process.stdin,), daemon=True).start()


inputs = {  # name: (how standard input is opened, what is written to it, expected answer)
    "carbon": (subprocess.PIPE, carbon, b"Gotowe!\n\nCa Rb O N "),
    "2 GiB word": (subprocess.PIPE, two_gib_word, too_long),
    "< /dev/zero": ("/dev/zero", None, too_long),
}


def processor_ms(pid):
    return processor_ticks(pid) * 1000 / ticks_per_second


def run_once(name):
    source, feed, answer = inputs[name]
    expected = screen + answer
    stdin = open(source, "rb") if isinstance(source, str) else source
    started = time.perf_counter()
    process = subprocess.Popen([program], stdin=stdin, stdout=subprocess.PIPE)
    if feed:
        feed(process)
    received = read_output(process, len(expected))
    elapsed_ms = (time.perf_counter() - started) * 1000
    time.sleep(0.3)  # long enough for a program that went on reading to show it
    sample = (elapsed_ms, status_kib(process.pid, "VmHWM"), processor_ms(process.pid))
    alive = process.poll() is None
    process.kill()
    process.wait()
    if stdin is not subprocess.PIPE:
        stdin.close()
    if received != expected or not alive:
        after = "wrote " + repr(received[len(screen):]) if alive else "ended"
        sys.exit(f"{name}: the program {after}")
    return sample


def main():
    samples = {name: [] for name in inputs}
    for _ in range(runs):
        for name in inputs:
            samples[name].append(run_once(name))
    medians = {name: [statistics.median(s[i] for s in samples[name]) for i in range(3)]
               for name in inputs}
    base = medians["carbon"]
    print(f"{program}, medians of {runs} runs; ratios to carbon")
    print(f"  {'input':12} {'time to answer':>16} {'peak resident':>18} {'processor time':>16}")
    for name, (elapsed, peak, cpu) in medians.items():
        print(f"  {name:12} {elapsed:8.2f} ms {elapsed / base[0]:4.2f}x"
              f" {peak:9.0f} KiB {peak / base[1]:4.2f}x {cpu:8.0f} ms")


if __name__ == "__main__":
    main()
