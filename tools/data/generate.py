#!/usr/bin/python3
"""Draws every picture and synthesises every sound of the game.

    /usr/bin/python3 tools/data/generate.py --out <root>

writes <root>/images/ and <root>/sounds/. The work is split into independent jobs that run
on all cores; every job seeds its own random stream, so each run gives the same bytes.
"""

import argparse
import multiprocessing
import os
import sys
import time
import warnings

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
# No byte-code files beside the generator: they would look newer than the data it made.
sys.dont_write_bytecode = True
warnings.filterwarnings("ignore", category=DeprecationWarning)

import manifest  # noqa: E402


def picture_jobs():
    import effects
    import fonts
    import island
    import props
    import screens
    import ui
    import villagers
    jobs = [("island", island.build)]
    jobs += [("villagers:" + part, (villagers.build, part)) for part in villagers.PARTS]
    jobs += [("font:" + n, (fonts.build, n)) for n in manifest.FONTS]
    jobs += [("props:" + g, (props.build, g)) for g in props.GROUPS]
    jobs += [("ui:" + g, (ui.build, g)) for g in ui.GROUPS]
    jobs += [("effects:" + g, (effects.build, g)) for g in effects.GROUPS]
    jobs += [("screens:" + g, (screens.build, g)) for g in screens.GROUPS]
    return jobs


def sound_jobs():
    import music
    import sounds
    jobs = [("music:" + n, (music.build, n)) for n in music.TRACKS]
    jobs += [("sound:" + n, (sounds.build, n)) for n, _, _, kind in manifest.SOUNDS
             if kind != "music"]
    return jobs


NEEDS_PAINTING = {"island", "screens:solved", "screens:help", "screens:techpics"}


def run_job(args):
    name, spec, out = args
    t0 = time.time()
    if name.startswith("paint:"):
        import island
        return name, island.painting(name == "paint:1").tobytes(), time.time() - t0
    from common import save_any
    if isinstance(spec, tuple):
        fn, arg = spec
        result = fn(arg)
    else:
        result = spec()
    written = []
    for fname, item in result.items():
        if fname.endswith((".png", ".jpg", ".bmp")):
            save_any(item, os.path.join(out, "images", fname))
        else:
            with open(os.path.join(out, "sounds", fname), "wb") as f:
                f.write(item)
        written.append(fname)
    return name, written, time.time() - t0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True, help="folder that receives images/ and sounds/")
    ap.add_argument("--only", default="", help="run only jobs whose name starts with this")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    a = ap.parse_args()
    out = os.path.abspath(a.out)
    for sub in ("images", "sounds"):
        os.makedirs(os.path.join(out, sub), exist_ok=True)
    jobs = sound_jobs() + picture_jobs()
    # The longest jobs first, so the pool ends together.
    order = {"music": 0, "island": 1, "villagers": 2}
    jobs.sort(key=lambda j: order.get(j[0].split(":")[0], 9))
    if a.only:
        jobs = [j for j in jobs if j[0].startswith(a.only)]
    t0 = time.time()
    expected = {p[0] for p in manifest.PICTURES} | {s[0] for s in manifest.SOUNDS}
    done = set()
    # Jobs that draw from the island painting run second, once both paintings (unfinished and
    # finished) have been made in the first round and handed to the new workers.
    later = [j for j in jobs if j[0] in NEEDS_PAINTING]
    first = [j for j in jobs if j[0] not in NEEDS_PAINTING]
    if later:
        first = [("paint:0", None), ("paint:1", None)] + first
    for batch in (first, later):
        if not batch:
            continue
        with multiprocessing.get_context("fork").Pool(a.jobs) as pool:
            for name, written, secs in pool.imap_unordered(run_job, [(n, s, out) for n, s in batch]):
                if name.startswith("paint:"):
                    import island
                    from PIL import Image
                    island.keep_painting(name == "paint:1", Image.frombytes("RGB", (island.W, island.H), written))
                    continue
                done.update(written)
                if secs > 5:
                    print("  %-24s %5.1f s" % (name, secs))
    extra = done - expected
    if extra:
        sys.exit("generator wrote files outside the manifest: %s" % sorted(extra))
    if not a.only:
        missing = expected - done
        if missing:
            sys.exit("generator did not write: %s" % sorted(missing))
        # Remove files of older runs that are no longer part of the manifest.
        for sub in ("images", "sounds"):
            for f in os.listdir(os.path.join(out, sub)):
                if not f.startswith(".") and f not in expected:
                    os.remove(os.path.join(out, sub, f))
    print("Wrote %d files in %.1f s" % (len(done), time.time() - t0))


if __name__ == "__main__":
    main()
