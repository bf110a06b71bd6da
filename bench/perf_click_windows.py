#!/usr/bin/env python3
"""The results page bench's clicks beside the samples perf took of the GUI thread.

The GUI thread's processor clock counts the time the thread held a processor;
on a virtual machine whose host takes the processor away without telling, it
also counts time the thread did not run. perf's clock samples, taken at a
fixed rate while the thread runs, count only what ran. Side by side, per
click, they tell a slow page from a slow machine.

    perf record -o clicks.data -F 4000 -k CLOCK_MONOTONIC -- \\
        <build>/tests/qml/qml_tests -input tests/qml/bench_results_page.qml > clicks.log
    perf script -i clicks.data -F tid,time --tid <the process id> > samples.txt
    bench/perf_click_windows.py clicks.log samples.txt 4000
"""
import bisect
import re
import sys


def main():
    log_path, samples_path, rate = sys.argv[1], sys.argv[2], float(sys.argv[3])
    stamps = sorted(float(line.split()[1].rstrip(":")) * 1000.0
                    for line in open(samples_path) if line.strip())
    click = re.compile(r"qml: (.*?): node \d+: GUI thread ([\d.]+) ms CPU besides drawing"
                       r".*monotonic ([\d.]+) to ([\d.]+) ms, GUI thread ([\d.]+) ms CPU in all")
    print("| click | GUI work, ms | GUI thread's clock, ms | perf's samples, ms | clock / samples |")
    print("|---|---|---|---|---|")
    for line in open(log_path):
        m = click.search(line)
        if not m:
            continue
        start, end = float(m.group(3)), float(m.group(4))
        sampled = (bisect.bisect_right(stamps, end) - bisect.bisect_left(stamps, start)) * 1000.0 / rate
        clock = float(m.group(5))
        ratio = clock / sampled if sampled > 0 else float("inf")
        print("| %s | %.0f | %.0f | %.0f | %.2f |" % (m.group(1), float(m.group(2)), clock, sampled, ratio))


if __name__ == "__main__":
    main()
