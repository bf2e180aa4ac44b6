"""What the benchmark scripts read about a running program: its output up to a length, and
its processor time and memory from /proc."""
import os
import pathlib


def read_output(process, size):
    """Reads the process's standard output until `size` bytes have come or it is closed."""
    received = b""
    while len(received) < size:
        chunk = os.read(process.stdout.fileno(), 65536)
        if not chunk:
            break
        received += chunk
    return received


def processor_ticks(pid):
    """User and system time so far, in clock ticks."""
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def status_kib(pid, field):
    """A memory figure of /proc/PID/status, VmRSS or VmHWM say, in KiB."""
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return 0
