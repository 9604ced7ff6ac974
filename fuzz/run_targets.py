#!/usr/bin/env python3
"""Runs every libFuzzer target of a build for a while and sums up what it found (make fuzz).

Each target runs over a work corpus seeded from fuzz/corpus/<name> (the committed seeds are only read), with the
tokens of fuzz/<name>.dict when there is one, or of the target whose format it reads. libFuzzer's own output goes to
<build>/logs/<name>.log; the terminal gets a progress line now and then and one line per target, then the total.
Findings land in <build>/artifacts/ and make the run fail.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import time

PROGRESS_SECONDS = 15
# Targets that read the format of another share its tokens.
SHARED_DICTIONARIES = {"play_record": "save_decode"}
RUNS = re.compile(rb"^#(\d+)\s")
FINAL_RUNS = re.compile(rb"^stat::number_of_executed_units:\s*(\d+)")


def plural(count, noun):
    return f"{count:,} {noun}" + ("" if count == 1 else "s")


class Target:
    def __init__(self, executable, build, source):
        self.executable = executable
        self.name = executable.name.removesuffix("_fuzz")
        self.work = build / "corpus-work" / self.name
        self.seeds = source / "fuzz" / "corpus" / self.name
        self.dictionary = source / "fuzz" / f"{SHARED_DICTIONARIES.get(self.name, self.name)}.dict"
        self.artifacts = build / "artifacts"
        self.log = build / "logs" / f"{self.name}.log"

    def command(self, seconds):
        command = [str(self.executable), f"-max_total_time={seconds}", "-print_final_stats=1",
                   f"-artifact_prefix={self.artifacts}/{self.name}-"]
        if self.dictionary.is_file():
            command.append(f"-dict={self.dictionary}")
        return command + [str(self.work)]

    def prepare(self):
        for folder in (self.work, self.artifacts, self.log.parent):
            folder.mkdir(parents=True, exist_ok=True)
        if self.seeds.is_dir():
            for seed in self.seeds.iterdir():
                if seed.is_file():
                    (self.work / seed.name).write_bytes(seed.read_bytes())

    def findings(self):
        return {path for path in self.artifacts.glob(f"{self.name}-*") if path.is_file()}

    def run(self, seconds):
        """Runs the target; answers its count of runs, its new findings and libFuzzer's exit code."""
        self.prepare()
        before = self.findings()
        runs = 0
        started = time.monotonic()
        next_report = started + PROGRESS_SECONDS
        with open(self.log, "wb") as log:
            process = subprocess.Popen(self.command(seconds), stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            for line in process.stdout:
                log.write(line)
                if match := FINAL_RUNS.match(line) or RUNS.match(line):
                    runs = max(runs, int(match.group(1)))
                if time.monotonic() >= next_report:
                    print(f"   {self.name}: {time.monotonic() - started:.0f} s, {plural(runs, 'run')}", flush=True)
                    next_report += PROGRESS_SECONDS
            code = process.wait()
        return runs, sorted(self.findings() - before), code


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=pathlib.Path, help="the fuzz build folder")
    parser.add_argument("--source", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--seconds", type=int, default=60, help="how long each target runs")
    args = parser.parse_args()

    targets = [Target(path, args.build, args.source) for path in sorted((args.build / "fuzz").glob("*_fuzz"))]
    if not targets:
        print(f"No fuzz targets in {args.build / 'fuzz'}.", file=sys.stderr)
        return 1
    total_runs = 0
    all_findings = []
    broken = []
    for target in targets:
        print(f"== {target.name}: {args.seconds} s (libFuzzer's log: {target.log})", flush=True)
        runs, findings, code = target.run(args.seconds)
        total_runs += runs
        all_findings += findings
        print(f"{target.name}: {plural(runs, 'run')}, {plural(len(findings), 'finding')}", flush=True)
        for finding in findings:
            print(f"   {finding}")
        if code != 0 and not findings:
            broken.append(target.name)
            print(f"   libFuzzer stopped with exit code {code} and no finding; see its log.")
    print(f"total: {plural(total_runs, 'run')}, {plural(len(all_findings), 'finding')} in "
          f"{plural(len(targets), 'target')}")
    return 1 if all_findings or broken else 0


if __name__ == "__main__":
    sys.exit(main())
