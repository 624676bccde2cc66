#!/usr/bin/python3
"""Balance sweeps on Dask: the simulator over a grid of balance-file values.

    ./run sweep --param dropper.seconds=5:15:3 --param store.growth=1.10,1.20 \\
                --bots greedy,casual,tapper --players 20 --hours 24 --out sweep-out

Each (point, bot) is one simulator run of the same seed, cut into shards (`sim --shard K/N`);
every shard is one Dask task that runs the simulator binary on a worker and hands back its
files. The driver joins each run's shards with `sim merge` and writes sweep.csv (one row per
point, bot and measure, with its percentiles), sweep.html (each measure against each parameter)
and sweep.json (the command, the build, the wall time). Without --scheduler it starts a local
cluster of this machine's cores.
"""
import argparse
import csv
import itertools
import json
import logging
import os
import shutil
import subprocess
import sys
import time

import sweep_grid
import sweep_page


def fail(message, status=2):
    print(f"sweep: {message}", file=sys.stderr)
    sys.exit(status)


def binary_version(binary):
    """What the binary says it is, run where this function runs (the driver or a worker)."""
    import shutil as found
    import subprocess as run
    path = found.which(binary) or binary
    try:
        return run.run([path, "--version"], capture_output=True, text=True, timeout=60, check=True).stdout.strip()
    except (OSError, run.SubprocessError) as e:
        return f"unusable ({e.__class__.__name__}: {path})"


def run_shard(binary, balance_text, bot, players, hours, seed, shard, shards):
    """One Dask task: one shard of one point's run, on the worker that takes it. Returns the
    shard folder's files, so nothing but the task's result crosses the cluster."""
    import os as files
    import shutil as found
    import subprocess as run
    import tempfile as scratch
    path = found.which(binary) or binary
    with scratch.TemporaryDirectory(prefix="spinyard-shard-") as work:
        balance = files.path.join(work, "balance.json")
        with open(balance, "w", encoding="utf-8") as f:
            f.write(balance_text)
        out = files.path.join(work, "out")
        command = [path, "sim", "--balance", balance, "--bot", bot, "--players", str(players), "--hours", str(hours),
                   "--seed", str(seed), "--jobs", "1", "--no-progress", "--shard", f"{shard}/{shards}", "--out", out]
        done = run.run(command, capture_output=True, text=True)
        if done.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
        result = {}
        for name in sorted(files.listdir(out)):
            with open(files.path.join(out, name), "rb") as f:
                result[name] = f.read()
        return result


class Progress:
    """Plain lines: shards and points done, elapsed time, and an estimate of what is left."""

    def __init__(self, shards, points, stream):
        self.shards, self.points, self.stream = shards, points, stream
        self.start = time.monotonic()
        self.last = -1.0

    def show(self, shards_done, points_done, force=False):
        now = time.monotonic()
        if not force and (now - self.last < 1.0 or shards_done >= self.shards):
            return
        self.last = now
        elapsed = now - self.start
        eta = elapsed / shards_done * (self.shards - shards_done) if shards_done else float("nan")
        eta_text = "?" if eta != eta else f"{eta:.0f} s"
        print(f"sweep: {shards_done}/{self.shards} shards, {points_done}/{self.points} runs, "
              f"elapsed {elapsed:.0f} s, ETA {eta_text}", file=self.stream, flush=True)


def start_client(args):
    from distributed import Client, LocalCluster
    if args.scheduler:
        return Client(args.scheduler, timeout="30s"), None
    workers = args.workers or os.cpu_count() or 1
    cluster = LocalCluster(n_workers=workers, threads_per_worker=1, processes=True, dashboard_address=None,
                           silence_logs=logging.ERROR)
    return Client(cluster), cluster


def check_cluster(client, binary, expected):
    versions = client.run(binary_version, binary)
    if not versions:
        fail("the cluster has no workers")
    others = sorted({v for v in versions.values() if v != expected})
    if others:
        count = sum(1 for v in versions.values() if v != expected)
        fail(f"refusing a mixed cluster: {count} of {len(versions)} workers run {others[0]!r}, not {expected!r}")
    return len(versions)


def merge_run(binary, folder, shard_results):
    """Writes the shards' files into folder/shard-K and joins them into folder."""
    shard_dirs = []
    for k, files in enumerate(shard_results, start=1):
        d = os.path.join(folder, f"shard-{k}")
        os.makedirs(d, exist_ok=True)
        for name, data in files.items():
            with open(os.path.join(d, name), "wb") as f:
                f.write(data)
        shard_dirs.append(d)
    done = subprocess.run([binary, "sim", "merge", *shard_dirs, "--out", folder], capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"sim merge failed for {folder}: {done.stderr.strip()}", 1)
    for d in shard_dirs:
        shutil.rmtree(d)
    with open(os.path.join(folder, "summary.csv"), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def main(argv=None):
    parser = argparse.ArgumentParser(prog="./run sweep", description=__doc__.split("\n\n")[0])
    parser.add_argument("--param", action="append", default=[], metavar="NAME=FROM:TO:STEPS|NAME=a,b,c",
                        help="a field of the balance file (a dotted path, see `spinyard balance`) and its values")
    parser.add_argument("--bots", default="greedy", help="bots, comma-separated (default greedy)")
    parser.add_argument("--players", type=int, default=10)
    parser.add_argument("--hours", type=float, default=24)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--shards", type=int, default=0, help="slices of each run (default: one per 2 players, at most 16)")
    parser.add_argument("--balance", help="the balance file the points start from (default: the built-in one)")
    parser.add_argument("--out", default="sweep-out")
    parser.add_argument("--scheduler", help="tcp://HOST:PORT of a running Dask scheduler")
    parser.add_argument("--workers", type=int, default=0, help="local workers (default: this machine's cores)")
    parser.add_argument("--binary", default="spinyard",
                        help="the simulator as each worker finds it: a path they share, or a name on their PATH")
    parser.add_argument("--no-progress", action="store_true")
    args = parser.parse_args(argv)

    if args.players < 1 or not args.hours > 0:
        fail("--players and --hours must be above 0")
    bots = [b for b in args.bots.split(",") if b]
    if not bots:
        fail("--bots names no bot")
    local_binary = shutil.which(args.binary) or args.binary
    if not os.access(local_binary, os.X_OK):
        fail(f"no simulator binary at {args.binary!r}")
    try:
        params = [sweep_grid.parse_param(p) for p in args.param]
    except ValueError as e:
        fail(str(e))
    base_text = (open(args.balance, encoding="utf-8").read() if args.balance else
                 subprocess.run([local_binary, "balance"], capture_output=True, text=True, check=True).stdout)
    base = json.loads(base_text)
    points = []
    for values in itertools.product(*[values for _, values in params]) if params else [()]:
        balance = base
        for (name, _), value in zip(params, values):
            try:
                balance = sweep_grid.set_field(balance, name, value)
            except (KeyError, ValueError) as e:
                fail(e.args[0])
        points.append((values, json.dumps(balance, indent=2) + "\n"))
    shards = args.shards or max(1, min(16, args.players // 2))
    shards = min(shards, args.players)

    version = binary_version(local_binary)
    started = time.time()
    client, cluster = start_client(args)
    try:
        workers = check_cluster(client, args.binary, version)
        runs = [(p, bot) for p in range(len(points)) for bot in bots]
        work_started = time.time()
        futures = {}
        for p, bot in runs:
            for k in range(1, shards + 1):
                future = client.submit(run_shard, args.binary, points[p][1], bot, args.players, args.hours, args.seed,
                                       k, shards, key=f"shard-{p}-{bot}-{k}-of-{shards}", pure=False)
                futures[future] = (p, bot, k)
        from distributed import as_completed
        progress = None if args.no_progress else Progress(len(futures), len(runs), sys.stderr)
        results = {}
        left = {run: shards for run in runs}
        runs_done = 0
        os.makedirs(args.out, exist_ok=True)
        rows = []
        for future in as_completed(futures):
            p, bot, k = futures[future]
            try:
                results[(p, bot, k)] = future.result()
            except Exception as e:  # a task that failed on every try it was given
                fail(f"a shard failed: {e}", 1)
            left[(p, bot)] -= 1
            if left[(p, bot)] == 0:
                folder = os.path.join(args.out, "points", f"{p:03d}-{bot}")
                summary = merge_run(local_binary, folder, [results.pop((p, bot, j)) for j in range(1, shards + 1)])
                rows.append((p, bot, summary))
                runs_done += 1
            if progress:
                progress.show(len(futures) - sum(left.values()), runs_done)
        if progress:
            progress.show(len(futures), runs_done, force=True)
        work_seconds = time.time() - work_started
    finally:
        client.close()
        if cluster:
            cluster.close()

    names = [name for name, _ in params]
    table = sweep_grid.sweep_rows(names, points, rows, bots)
    with open(os.path.join(args.out, "sweep.csv"), "w", newline="", encoding="utf-8") as f:
        writer = csv.writer(f, lineterminator="\n")
        writer.writerows(table)
    with open(os.path.join(args.out, "sweep.html"), "w", encoding="utf-8") as f:
        f.write(sweep_page.render(names, table))
    with open(os.path.join(args.out, "sweep.json"), "w", encoding="utf-8") as f:
        json.dump({"command": ["./run", "sweep", *(argv if argv is not None else sys.argv[1:])], "build": version,
                   "seed": args.seed, "players": args.players, "hours": args.hours, "bots": bots, "shards": shards,
                   "points": len(points), "workers": workers, "wall_seconds": round(time.time() - started, 3),
                   "work_seconds": round(work_seconds, 3)},
                  f, indent=2)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
