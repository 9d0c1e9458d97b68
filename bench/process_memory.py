"""The memory figures of a running process, from /proc/PID/status, in kB."""


def memory_kb(pid: int) -> dict:
    """{"VmRSS": resident now, "VmHWM": highest resident so far}."""
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0])
    return values
