#!/usr/bin/env python3
"""Runs one program's screenshots into a new folder and checks each picture it must make:
there, a PNG, and a whole 1366x768 screen (the connection window excepted, which is its own size).
Other arguments than pictures are the procedures whose windows are pictured. "<name.png>=<window>"
also checks which window the picture shows in front of the frame ("-": none, only the frame's own).
With --screen the program runs on a virtual X screen of its own (Xvfb, openbox framing the
windows), and a menu's picture must also show the menu: no black over it. Without Xvfb and openbox
it is skipped (exit code 77).

    checkshots.py [--screen] <program>_screenshots [procedure ...] <name.png>[=<window>] [...]
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIPPED = 77


def png_pixels(path):
    """The picture's width, height and its rows of RGB bytes (8-bit RGB or RGBA pictures)."""
    with open(path, 'rb') as f:
        data = f.read()
    pos, idat, width, height, channels = 8, b'', 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f'{path}: bit depth {depth}, colour type {colour}')
            channels = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 0xFF
            elif kind == 4:
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append(bytes(line) if channels == 3 else bytes(v for i, v in enumerate(line) if i % 4 != 3))
        previous = line
    return width, height, rows


def black_share(path):
    """The share of the picture's pixels that are black."""
    width, height, rows = png_pixels(path)
    black = sum(1 for row in rows for r, g, b in zip(row[0::3], row[1::3], row[2::3]) if not r | g | b)
    return black / (width * height)


class VirtualScreen:
    """A 1366x768 X screen on a free display with openbox on it, for the life of the block."""

    def __enter__(self):
        xvfb, openbox = shutil.which('Xvfb'), shutil.which('openbox')
        if not xvfb or not openbox:
            return None
        self.folder = tempfile.TemporaryDirectory()
        reading, writing = os.pipe()
        self.server = subprocess.Popen([xvfb, '-displayfd', str(writing), '-screen', '0', '1366x768x24',
                                        '-nolisten', 'tcp'], pass_fds=(writing,),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writing)
        # Xvfb writes its display number once it takes clients.
        with os.fdopen(reading) as answer:
            number = answer.readline().strip()
        if not number:
            raise RuntimeError('Xvfb did not start')
        self.display = ':' + number
        # openbox runs its start-up command once it manages the screen.
        ready = os.path.join(self.folder.name, 'ready')
        env = dict(os.environ, DISPLAY=self.display)
        self.manager = subprocess.Popen([openbox, '--startup', f'touch {ready}'], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while not os.path.exists(ready):
            if self.manager.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError('openbox did not start')
            time.sleep(0.05)
        return self

    def __exit__(self, *_):
        for process in (getattr(self, 'manager', None), getattr(self, 'server', None)):
            if process:
                process.terminate()
                process.wait()
        if hasattr(self, 'folder'):
            self.folder.cleanup()


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b'\x89PNG\r\n\x1a\n' or head[12:16] != b'IHDR':
        return None
    return struct.unpack('>II', head[16:24])


def main(argv):
    on_screen = len(argv) > 1 and argv[1] == '--screen'
    if on_screen:
        argv = argv[:1] + argv[2:]
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    if not on_screen:
        return check(argv, dict(os.environ, QT_QPA_PLATFORM=os.environ.get('QT_QPA_PLATFORM', 'offscreen')), False)
    with VirtualScreen() as screen:
        if screen is None:
            print('Xvfb or openbox is not installed: the pictures on a screen are not checked')
            return SKIPPED
        env = dict(os.environ, QT_QPA_PLATFORM='xcb', DISPLAY=screen.display)
        failed = check(argv, env, True)
        # The screen as it shows now, as a program tried by hand is pictured.
        with tempfile.TemporaryDirectory() as folder:
            grabbed = os.path.join(folder, 'screen.png')
            run = subprocess.run([argv[1], '--grab', grabbed], env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True, check=False)
            if run.returncode != 0 or not os.path.exists(grabbed) or png_size(grabbed) != (1366, 768):
                print(f'--grab ended with {run.returncode} and made no 1366x768 picture:\n{run.stdout}')
                failed = 1
            # Without its file it says how it is called, and makes no folder of the word.
            run = subprocess.run([argv[1], '--grab'], env=env, cwd=folder, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True, check=False)
            if run.returncode != 2 or 'usage' not in run.stdout or os.listdir(folder) != ['screen.png']:
                print(f'--grab without a file ended with {run.returncode}, left {os.listdir(folder)}:\n{run.stdout}')
                failed = 1
        return failed


def check(argv, env, on_screen):
    program = argv[1]
    procedures = [a for a in argv[2:] if '.png' not in a]
    expected = [a.partition('=') for a in argv[2:] if '.png' in a]
    with tempfile.TemporaryDirectory() as folder:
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
            elif on_screen and name.endswith('-menu.png') and black_share(path) > 0.01:
                # The frame fills the screen: black is where a window did not come out (a menu
                # read window by window, as xwd -root reads it, is black).
                failures.append(f'{name}: {black_share(path):.0%} black, the menu not shown')
        for failure in failures:
            print(failure)
        return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
