#!/usr/bin/env python3
"""Kills the headless game at random moments while it plays and saves, and checks every boot that follows.

Each round starts `dustmarch-sim run` on one data directory, feeds it a tight loop of play and saves on standard
input, and sends SIGKILL after a random delay (seeded). The next round's boot must load a save (the live save, the
temporary copy or the backup, never a new game), its caps must not fall below the last value the driver reported as
saved, and every file that ever reached the quarantine folder must still be there, unchanged.
The loop never spends caps, so caps can only grow from one completed save to the next.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

FIRST_VENTURE = "scrap_yard"
# The save store's sentences for the player, which name where the save came from.
SOURCES = {
    "The save file was incomplete. A temporary copy was restored.": "tmp",
    "The save file was damaged. A backup was restored.": "backup",
    "The save file was damaged and no backup could be read.": "new game",
}
# One turn of the loop: a manual cycle started and run out, a save, and the state right after that save.
LOOP = [
    {"cmd": "start", "id": FIRST_VENTURE},
    {"cmd": "frames", "delta": 0.4, "count": 4},
    {"cmd": "save"},
    {"cmd": "state"},
]
TOLERANCE = 1e-9
PROGRESS_STEPS = 10  # progress lines over the whole run


def amount(value):
    """A driver amount ({"m", "e", "text"}) or a plain number, as a float."""
    if isinstance(value, dict):
        return float(value["m"]) * 10.0 ** int(value["e"])
    return float(value)


def counted(count, noun):
    return f"{count:,} {noun}" + ("" if count == 1 else "s")


def shown(value):
    """An amount as the game shows it, on one line: "16.055 Thousand"."""
    return value["text"].replace("\n", " ")


def load_source(note):
    for sentence, source in SOURCES.items():
        if note.startswith(sentence):
            return source
    return "save"


def quarantine_snapshot(data_dir):
    folder = os.path.join(data_dir, "quarantine")
    if not os.path.isdir(folder):
        return {}
    snapshot = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            snapshot[name] = f.read()
    return snapshot


class Round:
    """One run of the driver: what it answered before it died."""

    def __init__(self, sim, content, data_dir, now):
        self.process = subprocess.Popen(
            [sim, "run", "--content", content, "--data-dir", data_dir, "--now", str(now)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, bufsize=0)
        self.answers = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.writer = threading.Thread(target=self._write, daemon=True)
        self.reader.start()

    def play(self):
        self.writer.start()

    def send(self, commands):
        self.process.stdin.write("".join(json.dumps(c) + "\n" for c in commands).encode())

    def _write(self):
        turn = "".join(json.dumps(c) + "\n" for c in LOOP).encode()
        try:
            while True:
                self.process.stdin.write(turn)
        except (BrokenPipeError, ValueError, OSError):
            pass

    def _read(self):
        for line in self.process.stdout:
            try:
                self.answers.append(json.loads(line))
            except ValueError:
                self.answers.append({"unreadable": line.decode(errors="replace")})

    def wait_for(self, count, timeout):
        deadline = time.monotonic() + timeout
        while len(self.answers) < count and time.monotonic() < deadline and self.reader.is_alive():
            time.sleep(0.002)
        return len(self.answers) >= count

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.reader.join(timeout=10)
        for stream in (self.process.stdin, self.process.stdout, self.process.stderr):
            try:
                stream.close()
            except OSError:
                pass


class KillTest:
    def __init__(self, args):
        self.args = args
        self.random = random.Random(args.seed)
        self.data_dir = tempfile.mkdtemp(prefix="dd_kill_test_")
        self.now = 1_800_000_000
        self.saved_caps = None  # the caps of the last save the driver reported, once there is one
        self.saved_caps_text = None  # the same as the game shows it
        self.quarantine = {}
        self.kills = 0
        self.sources = {"save": 0, "tmp": 0, "backup": 0}
        self.killed_in_boot = 0
        self.failures = []

    def fail(self, text):
        self.failures.append(f"round {self.kills}: {text}")

    def setup(self):
        """A first boot buys the first venture, so that a new game (which owns none) can never pass for a load."""
        first = Round(self.args.sim, self.args.content, self.data_dir, self.now)
        first.send([{"cmd": "buy", "id": FIRST_VENTURE}, {"cmd": "save"}, {"cmd": "state"}])
        ok = first.wait_for(4, timeout=30)
        first.kill()
        if not ok or first.answers[1].get("result") is not True or first.answers[2].get("result") is not True:
            raise SystemExit(f"The first session did not buy and save: {first.answers}")
        self._take_saves(first.answers)

    def round(self):
        before = quarantine_snapshot(self.data_dir)
        run = Round(self.args.sim, self.args.content, self.data_dir, self.now)
        run.play()
        time.sleep(self.random.uniform(0.0, self.args.max_delay))
        run.kill()
        self.kills += 1
        self._check(run.answers)
        after = quarantine_snapshot(self.data_dir)
        for name, text in before.items():
            if after.get(name) != text:
                self.fail(f"the quarantined file {name} was lost or changed")
        self.quarantine = after

    def _check(self, answers):
        if not answers:
            self.killed_in_boot += 1
            return
        boot = answers[0]
        if boot.get("event") != "boot":
            self.fail(f"the first line is not the boot line: {boot}")
            return
        source = load_source(boot.get("startup_note", ""))
        if source == "new game":
            self.fail(f"a new game started: {boot.get('startup_note')}")
            return
        self.sources[source] += 1
        states = [a for a in answers[1:] if a.get("cmd") == "state"]
        if not states:
            return
        first = states[0]["result"]
        owned = amount(first["runtimes"][FIRST_VENTURE]["owned"])
        if owned < 1:
            self.fail("the loaded game owns no venture: a new game")
        caps = amount(first["caps"])
        if self.saved_caps is not None and caps < self.saved_caps * (1 - TOLERANCE):
            self.fail(f"caps fell to {shown(first['caps'])} below the saved {self.saved_caps_text}")
        self._take_saves(answers)

    def _take_saves(self, answers):
        """The caps of every save the driver completed and answered, read from the state that follows it."""
        for previous, answer in zip(answers, answers[1:]):
            if previous.get("cmd") == "save" and previous.get("result") is True and answer.get("cmd") == "state":
                self.saved_caps = amount(answer["result"]["caps"])
                self.saved_caps_text = shown(answer["result"]["caps"])
                self.now = max(self.now, int(answer["result"]["last_active"]) + 30)
            elif previous.get("cmd") == "save" and previous.get("result") is not True:
                self.fail("the driver reported a failed save")

    def run(self):
        started = time.monotonic()
        print(f"{self.args.kills:,} kills of {self.args.sim} (seed {self.args.seed}), in {self.data_dir}", flush=True)
        self.setup()
        step = max(1, self.args.kills // PROGRESS_STEPS)
        while self.kills < self.args.kills and time.monotonic() - started < self.args.max_seconds:
            self.round()
            if self.kills % step == 0 and self.kills < self.args.kills:
                print(f"  {self.kills:,}/{self.args.kills:,} kills, {counted(len(self.failures), 'failure')}, "
                      f"{time.monotonic() - started:.1f} s", flush=True)
        if self.kills < self.args.kills:
            self.fail(f"only {self.kills} kills fitted into {self.args.max_seconds} s")
        print(f"time: {time.monotonic() - started:.1f} s")
        print(f"killed before the boot line: {self.killed_in_boot:,}")
        print("loads: " + ", ".join(f"{source} {count:,}" for source, count in self.sources.items()))
        print(f"last saved caps: {self.saved_caps_text}")
        print(f"files in quarantine: {len(self.quarantine):,}")
        for failure in self.failures[:20]:
            print("  " + failure)
        if self.failures:
            print(f"the data directory is kept at {self.data_dir}")
        print(f"{counted(self.kills, 'kill')}, {counted(len(self.failures), 'failure')}")
        if self.failures:
            return 1
        shutil.rmtree(self.data_dir, ignore_errors=True)
        return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sim", required=True, help="the dustmarch-sim executable")
    parser.add_argument("--content", required=True, help="the content root")
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-delay", type=float, default=0.08, help="longest run before the kill, in seconds")
    parser.add_argument("--max-seconds", type=float, default=240.0, help="the whole test's time limit")
    return KillTest(parser.parse_args()).run()


if __name__ == "__main__":
    sys.exit(main())
