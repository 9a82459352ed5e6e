#!/usr/bin/env python3
"""Runs one program's screenshots into a new folder and checks each picture it must make:
there, a PNG, and a whole 1366x768 screen (the connection window excepted, which is its own size).
Other arguments than pictures are the procedures whose windows are pictured. "<name.png>=<window>"
also checks which window the picture shows in front of the frame ("-": none, only the frame's own).

    checkshots.py <program>_screenshots [procedure ...] <name.png>[=<window>] [...]
"""
import os
import struct
import subprocess
import sys
import tempfile


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b'\x89PNG\r\n\x1a\n' or head[12:16] != b'IHDR':
        return None
    return struct.unpack('>II', head[16:24])


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    program = argv[1]
    procedures = [a for a in argv[2:] if '.png' not in a]
    expected = [a.partition('=') for a in argv[2:] if '.png' in a]
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ)
        env.setdefault('QT_QPA_PLATFORM', 'offscreen')
        run = subprocess.run([program, folder] + procedures, env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, check=False)
        failures = []
        if run.returncode != 0:
            failures.append(f'{os.path.basename(program)} ended with {run.returncode}:\n{run.stdout}')
        # Each picture's line: its path, and " over <window>" when a window lay in front.
        fronts = {}
        for line in run.stdout.splitlines():
            path, _, over = line.partition(' over ')
            if path.startswith(folder):
                fronts[os.path.basename(path)] = over or '-'
        for name, checked, front in expected:
            if checked and name in fronts and fronts[name] != front:
                failures.append(f'{name}: shows {fronts[name]} in front, not {front}:\n{run.stdout}')
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                failures.append(f'{name}: not made')
                continue
            size = png_size(path)
            if size is None:
                failures.append(f'{name}: not a PNG picture')
            elif not name.endswith('-connection.png') and size != (1366, 768):
                failures.append(f'{name}: {size[0]}x{size[1]}, not the whole 1366x768 screen')
            elif name.endswith('-connection.png') and (size[0] > 1366 or size[1] > 768):
                failures.append(f'{name}: {size[0]}x{size[1]}, larger than the screen')
        for failure in failures:
            print(failure)
        return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
