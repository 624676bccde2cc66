#!/usr/bin/python3
"""Sweep throughput on local Dask clusters of 1, 2, 4 and 8 workers: player-hours of the
simulator per wall minute of the sweep's work (cluster start-up aside, the median of three
sweeps after a warm-up), and the share of linear scaling each reaches.

    /usr/bin/python3 bench/sweep_scaling.py [BINARY]     (./run bench runs it)
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
APP = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "build", "default", "spinyard")
PLAYERS, HOURS, SHARDS, RUNS = 32, 2, 32, 3


def throughput(workers, out):
    subprocess.run(["/usr/bin/python3", os.path.join(REPO, "scripts", "sweep.py"), "--binary", APP, "--out", out,
                    "--bots", "greedy", "--players", str(PLAYERS), "--hours", str(HOURS), "--shards", str(SHARDS),
                    "--workers", str(workers), "--no-progress"], check=True)
    with open(os.path.join(out, "sweep.json"), encoding="utf-8") as f:
        seconds = json.load(f)["work_seconds"]
    return PLAYERS * HOURS / (seconds / 60)


def main():
    print(f"sweep throughput: {PLAYERS} greedy players x {HOURS} h in {SHARDS} shards, median of {RUNS}, "
          f"load {os.getloadavg()[0]:.1f}")
    with tempfile.TemporaryDirectory() as work:
        throughput(2, os.path.join(work, "warm-up"))   # the binary and the content in the page cache
        one = None
        for workers in (1, 2, 4, 8):
            rate = statistics.median(throughput(workers, os.path.join(work, f"{workers}-{i}")) for i in range(RUNS))
            one = one or rate
            print(f"  {workers} worker(s): {rate:8.0f} player-hours per wall minute, "
                  f"{100 * rate / (workers * one):5.1f} % of linear", flush=True)


if __name__ == "__main__":
    main()
