#!/usr/bin/python3
"""The balance sweep on real Dask clusters: a local one of one and of two workers, and a
scheduler with two worker processes on 127.0.0.1, one of them killed mid-sweep or running
another build. SPINYARD_APP names the simulator binary."""
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "scripts"))
import sweep_grid  # noqa: E402

APP = os.environ.get("SPINYARD_APP", os.path.join(REPO, "build", "default", "spinyard"))
DRIVER = os.path.join(REPO, "scripts", "sweep.py")
PYTHON = "/usr/bin/python3"
# Small enough for a test, big enough that each run has shards still to do when one is done.
SMALL = ["--param", "dropper.seconds=6,14", "--bots", "greedy", "--players", "4", "--hours", "0.5",
         "--shards", "3", "--seed", "7", "--no-progress"]


def sweep(out, *extra, env=None, **kwargs):
    return subprocess.run([PYTHON, DRIVER, "--binary", APP, "--out", out, *SMALL, *extra], capture_output=True,
                          text=True, env=env, timeout=600, **kwargs)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Cluster:
    """dask-scheduler and dask-worker processes on 127.0.0.1, each worker with its own PATH."""

    def __init__(self, worker_paths):
        self.port = free_port()
        self.address = f"tcp://127.0.0.1:{self.port}"
        self.processes = []
        self.scheduler = self._start(["/usr/bin/dask-scheduler", "--host", "127.0.0.1", "--port", str(self.port),
                                      "--no-dashboard"], os.environ)
        self.workers = []
        for i, path in enumerate(worker_paths):
            env = dict(os.environ, PATH=path)
            self.workers.append(self._start(["/usr/bin/dask-worker", self.address, "--nthreads", "1", "--nworkers",
                                             "1", "--no-nanny", "--no-dashboard", "--name", f"w{i}"], env))
        self._wait_for(len(worker_paths))

    def _start(self, command, env):
        p = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(p)
        return p

    def _wait_for(self, count):
        from distributed import Client
        deadline = time.monotonic() + 60
        while True:
            try:
                with Client(self.address, timeout="5s") as client:
                    client.wait_for_workers(count, timeout=max(1, deadline - time.monotonic()))
                    return
            except (OSError, TimeoutError):
                if time.monotonic() > deadline:
                    raise

    def close(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
        for p in self.processes:
            try:
                p.wait(timeout=20)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


class LocalWorkers(unittest.TestCase):
    def test_two_local_workers_give_the_sweep_of_one(self):
        with tempfile.TemporaryDirectory() as work:
            one, two = os.path.join(work, "one"), os.path.join(work, "two")
            for out, workers in ((one, "1"), (two, "2")):
                done = sweep(out, "--workers", workers)
                self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(read(os.path.join(one, "sweep.csv")), read(os.path.join(two, "sweep.csv")))
            rows = read(os.path.join(one, "sweep.csv")).splitlines()
            self.assertTrue(rows[0].startswith("point,dropper.seconds,bot,measure,value,players,reached,"), rows[0])
            boxes = {r.split(",")[1]: float(r.split(",")[-2]) for r in rows[1:] if ",boxes_per_hour," in r}
            self.assertGreater(boxes["6"], boxes["14"], "a faster dropper opens more boxes an hour")
            page = read(os.path.join(one, "sweep.html"))
            self.assertIn("<svg", page)
            self.assertNotIn("http://", page.replace("http://www.w3.org", ""))
            self.assertIn('"wall_seconds"', read(os.path.join(one, "sweep.json")))


class RemoteCluster(unittest.TestCase):
    def test_a_killed_worker_changes_nothing(self):
        with tempfile.TemporaryDirectory() as work:
            local = os.path.join(work, "local")
            done = sweep(local, "--workers", "1")
            self.assertEqual(done.returncode, 0, done.stderr)
            cluster = Cluster([os.environ["PATH"], os.environ["PATH"]])
            try:
                out = os.path.join(work, "remote")
                command = [PYTHON, DRIVER, "--binary", APP, "--out", out, *[a for a in SMALL if a != "--no-progress"],
                           "--scheduler", cluster.address]
                driver = subprocess.Popen(command, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
                killed = False
                lines = []
                for line in driver.stderr:
                    lines.append(line)
                    # The first finished shard: kill a worker while the rest are being played.
                    if not killed and line.startswith("sweep: ") and not line.startswith("sweep: 0/"):
                        done, total = line.split()[1].split("/")
                        self.assertLess(int(done), int(total), "the worker dies while shards are left")
                        cluster.workers[0].send_signal(signal.SIGKILL)
                        killed = True
                driver.stderr.close()
                self.assertEqual(driver.wait(timeout=600), 0, "".join(lines))
                self.assertTrue(killed, "".join(lines))
                self.assertEqual(read(os.path.join(local, "sweep.csv")), read(os.path.join(out, "sweep.csv")))
            finally:
                cluster.close()

    def test_a_mixed_cluster_is_refused(self):
        with tempfile.TemporaryDirectory() as work:
            real = os.path.join(work, "real")
            other = os.path.join(work, "other")
            os.makedirs(real)
            os.makedirs(other)
            os.symlink(APP, os.path.join(real, "spinyard"))
            fake = os.path.join(other, "spinyard")
            with open(fake, "w") as f:
                f.write("#!/bin/sh\necho 'spinyard 0.0 (commit 000000000000)'\n")
            os.chmod(fake, 0o755)
            base = os.environ["PATH"]
            cluster = Cluster([f"{real}:{base}", f"{other}:{base}"])
            try:
                env = dict(os.environ, PATH=f"{real}:{base}")
                done = subprocess.run([PYTHON, DRIVER, "--binary", "spinyard", "--out", os.path.join(work, "out"),
                                       *SMALL, "--scheduler", cluster.address], capture_output=True, text=True,
                                      env=env, timeout=300)
                self.assertEqual(done.returncode, 2, done.stderr)
                refusals = [l for l in done.stderr.splitlines() if "refusing a mixed cluster" in l]
                self.assertEqual(len(refusals), 1, done.stderr)
                self.assertIn("1 of 2 workers run 'spinyard 0.0 (commit 000000000000)'", refusals[0])
                self.assertFalse(os.path.exists(os.path.join(work, "out", "sweep.csv")))
            finally:
                cluster.close()


class Grid(unittest.TestCase):
    def test_parameters(self):
        cases = [
            ("dropper.seconds=5:15:3", ("dropper.seconds", [5, 10, 15])),
            ("store.growth=1.1:1.2:3", ("store.growth", [1.1, 1.15, 1.2])),
            ("a=0.1:0.3:3", ("a", [0.1, 0.2, 0.3])),
            ("a=7:9:1", ("a", [7])),
            ("a=1,2.5,1e3", ("a", [1, 2.5, 1000.0])),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(sweep_grid.parse_param(text), expected)
        for bad in ["a", "a=", "=1,2", "a=1:2", "a=1:2:0", "a=1:2:x", "a=1,,2", "a=x,y"]:
            with self.subTest(bad=bad), self.assertRaises(ValueError):
                sweep_grid.parse_param(bad)

    def test_fields(self):
        balance = {"dropper": {"seconds": 10, "giftEvery": 11}, "store": {"firstPrice": "1000"},
                   "offline": {"boxLevels": [12, 12, 6]}, "boost": {"factor": 2.0}}
        self.assertEqual(sweep_grid.set_field(balance, "dropper.seconds", 6)["dropper"]["seconds"], 6)
        self.assertEqual(sweep_grid.set_field(balance, "offline.boxLevels.2", 9)["offline"]["boxLevels"], [12, 12, 9])
        self.assertEqual(sweep_grid.set_field(balance, "store.firstPrice", 1500)["store"]["firstPrice"], "1500")
        self.assertEqual(sweep_grid.set_field(balance, "boost.factor", 3)["boost"]["factor"], 3)
        self.assertEqual(balance["dropper"]["seconds"], 10, "the base is left as it was")
        for path, value in [("dropper.none", 1), ("offline.boxLevels.3", 1), ("offline.boxLevels.x", 1),
                            ("dropper", 1), ("dropper.seconds.x", 1), ("dropper.giftEvery", 2.5)]:
            with self.subTest(path=path), self.assertRaises((KeyError, ValueError)):
                sweep_grid.set_field(balance, path, value)


if __name__ == "__main__":
    unittest.main()
