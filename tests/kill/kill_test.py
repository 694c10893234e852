#!/usr/bin/env python3
"""Kills the game at every save write of a road, relaunches it and checks what the save holds.

Each road runs under strace, which sends SIGKILL at the Nth rename of the game (N = 1, 2, ... until a
run ends by itself). After each kill the game is started again on the folder it left and its save is
dumped; the road's check says whether that save is one a player could have reached without the
kill: the starting items all there, no payment, cup or tea twice, each gift of the mailbox either
in the back end's box and not granted or taken and granted once, also when the save folder was
full while it was taken and freed later, a cloud load either whole or not at all, a purchase for real
money (a heart pack, an interior set) either never charged or granted once with the back end and the
store agreeing, a vote either never paid or paid and counted once, and runner tickets spent only with
their recovery clock. The back end (teashop-backend) and the store's pending purchases are read beside
the save.
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RENAMES = "rename,renameat,renameat2"

STARTING_ITEMS = {"101": 20000, "102": 0, "1001": 30, "1614": 1, "1901": 1, "20001": 1, "20201": 1, "20501": 1,
                  "21003": 1, "21004": 1, "26001": 1, "27001": 1, "27501": 1}
CUP, HOT_WATER, LEAVES, GREEN_TEA, DISHES = 1614, 1002, 1201, 3101, 1901
PRICE = {HOT_WATER: 15, LEAVES: 20}
START_DOLLARS, PAID_DOLLARS, TEA_PRICE = 20000, 21285, 1320


def run(args, script, data, env, inject=None, log=None, kill_after=None):
    """The game's exit code; -9 when it was killed (at the Nth rename, or after kill_after seconds)."""
    cmd = [args.teashop, "--headless", "--script", script, "--data-dir", data, "--resources", args.resources]
    # The back end travels with the folder, so each copy of a road has its own.
    env = dict(env, TEASHOP_BACKEND=os.path.join(data, "backend.sqlite3"))
    if inject is not None:
        cmd = ["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + RENAMES,
               "-e", "inject=%s:signal=KILL:when=%d" % (RENAMES, inject)] + cmd
    with open(log or os.devnull, "w") as out:
        game = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, env=env)
        if kill_after is not None:
            time.sleep(kill_after)
            game.kill()
        return game.wait(timeout=300)


def folder_problems(data):
    """Files a start must not leave behind: unfinished writes (anywhere in the data folder), an
    unfinished commit, files kept aside."""
    problems = []
    for root, _, names in os.walk(data):
        for n in sorted(names):
            if n.endswith(".tmp") or n.endswith(".commit") or ".bad-" in n:
                problems.append(os.path.relpath(os.path.join(root, n), data))
    return problems


BACKEND = "backend"


def backend_tool(args, data, *command):
    """The lines teashop-backend prints for a command on the road's back end; None when it fails."""
    tool = os.path.join(os.path.dirname(args.teashop), "teashop-backend")
    done = subprocess.run([tool, "--backend", os.path.join(data, "backend.sqlite3")] + list(command),
                          capture_output=True, text=True)
    if done.returncode != 0:
        return None
    return [line.split("\t") for line in done.stdout.splitlines() if line]


def backend_state(args, data):
    """What the back end holds for the road's players: the gifts still in each box, the store transactions
    (id, player, product, device, "held" or "granted") and the vote counts of the season's candidates."""
    players = backend_tool(args, data, "players")
    if players is None:
        return "(the back end cannot be read)"
    gifts = []
    for row in players:
        for gift in backend_tool(args, data, "inventory", row[0]) or []:
            gifts.append(gift[1])
    votes = {}
    for code in VOTE_CANDIDATES:
        item = backend_tool(args, data, "item", "SeasonPass", code) or []
        votes[code] = dict(line[0].split("=", 1) for line in item if "=" in line[0]).get("Count")
    return {"gifts": gifts, "purchases": backend_tool(args, data, "purchases") or [], "votes": votes}


def starting_items_problems(save):
    items = save.get("ItemInfo.json") or {}
    problems = []
    for code, count in STARTING_ITEMS.items():
        got = (items.get(code) or {}).get("Count")
        if got != count:
            problems.append("item %s holds %r, not %d" % (code, got, count))
    if "0" not in (save.get("CustomerInfo.json") or {}):
        problems.append("the first seat has no record")
    for member in ("General", "InventoryItem", "KitchenDisplayInfo", "Book"):
        if member not in (save.get("SaveData.json") or {}):
            problems.append("SaveData.json lacks " + member)
    return problems


def first_launch_problems(save):
    return starting_items_problems(save)


def serve_problems(save):
    """The road's states: materials paid as they go into the pot, the tea made from them, served,
    drunk, and paid for; a save between two of them is one the kill made up."""
    main = save.get("SaveData.json") or {}
    dollars = ((save.get("ItemInfo.json") or {}).get("101") or {}).get("Count")
    pot = (main.get("KitchenDisplayInfo") or {}).get("Manufactory") or []
    tray = [slot for slot in (main.get("InventoryItem") or {}).values() if isinstance(slot, list)]
    seat = (save.get("CustomerInfo.json") or {}).get("1") or {}
    teas = sum(1 for slot in tray if GREEN_TEA in slot[:2])
    held = seat.get("TeaCode") == GREEN_TEA and seat.get("State") in ("EAT", "TAKE", "Happy", "Dirty")
    teas += 1 if held else 0
    dishes = sum(1 for slot in tray if slot[:2] == [CUP, DISHES])
    in_pot = sum(PRICE.get(code, 0) for code in pot)
    made = START_DOLLARS - sum(PRICE.values())
    if teas > 1:
        return ["%d green teas from one pot" % teas]
    if dishes > 1:
        return ["%d dirty cups from one customer" % dishes]
    if dishes == 1 or dollars == PAID_DOLLARS:
        ok = dishes == 1 and dollars == PAID_DOLLARS and teas == 0 and in_pot == 0 and not held
        return [] if ok else ["paid state: dollars %r, dirty cups %d, teas %d, pot %r" % (dollars, dishes, teas, pot)]
    if teas == 1:
        ok = dollars == made and in_pot == 0
        return [] if ok else ["tea made: dollars %r, pot %r" % (dollars, pot)]
    ok = dollars == START_DOLLARS - in_pot
    return [] if ok else ["before the tea: dollars %r for a pot holding %r" % (dollars, pot)]


COTTON, PAPER = "8001", "8117"
ADVENTURE_REWARD = {"101": 20505, COTTON: 3, PAPER: 1}


def adventure_problems(save):
    """The adventure's two states: running with its doll away and nothing paid, or collected with the
    doll back (5 hit points fewer) and the reward paid once; a save between them is one the kill made up."""
    general = (save.get("SaveData.json") or {}).get("General") or {}
    items = save.get("ItemInfo.json") or {}
    dolls = save.get("DollInfo.json") or {}
    record = general.get("Adventure_Kitty", "")

    def held(key):
        doll = dolls.get(key) or []
        return doll[-2] if len(doll) > 2 and doll[1] != 0 else None

    def count(code):
        return (items.get(code) or {}).get("Count", 0)

    away, back = held("Adventure_Kitty_1"), held("11")
    if record:
        ok = away == 100 and back is None and count("101") == START_DOLLARS and count(COTTON) == 0
        return [] if ok else ["running: doll away %r, on the shelf %r, dollars %r, cotton %r"
                              % (away, back, count("101"), count(COTTON))]
    paid = {code: count(code) for code in ADVENTURE_REWARD}
    ok = away is None and back == 95 and paid == ADVENTURE_REWARD
    return [] if ok else ["collected: doll away %r, on the shelf %r, items %r" % (away, back, paid)]


TICKET = "6021"
ACCESSORIES = ("8321", "8322", "8323", "8401", "8402", "8403", "8404", "8405", "8406", "8407")
DRAW_DOLLARS, DRAW_PRICE = 100000, 15000


def dolldraw_problems(save):
    """The draw's two states: nothing paid, or paid once with one accessory and one ticket; the prize
    and the ticket are kept at the draw, so a kill while the reel turns is no state of its own."""
    items = save.get("ItemInfo.json") or {}

    def count(code):
        return (items.get(code) or {}).get("Count", 0)

    dollars, tickets = count("101"), count(TICKET)
    prizes = {code: count(code) for code in ACCESSORIES if count(code)}
    if dollars == DRAW_DOLLARS:
        ok = tickets == 0 and not prizes
    else:
        ok = dollars == DRAW_DOLLARS - DRAW_PRICE and tickets == 1 and list(prizes.values()) == [1]
    return [] if ok else ["dollars %r, tickets %r, accessories %r" % (dollars, tickets, prizes)]


TIMER = "6006"


def cloudload_problems(save):
    """Either the device's save (no timers, Marker "device") or the whole cloud copy (four timers,
    Marker "cloud"); any mixture of the two is what the kill made."""
    timers = ((save.get("ItemInfo.json") or {}).get(TIMER) or {}).get("Count", 0)
    marker = ((save.get("SaveData.json") or {}).get("General") or {}).get("Marker")
    if (timers, marker) in ((0, "device"), (4, "cloud")):
        return []
    return ["timers %r with Marker %r" % (timers, marker)]


WHITE_THREAD = "8004"


def yarnbowl_problems(save):
    """The fill's two states: the thread still held with the gauge at 990 and the board whole, or the
    thread gone, the gauge spent and one slot won with its prize held; the prize is granted at the
    draw, so a kill while the reel turns is no state of its own."""
    general = (save.get("SaveData.json") or {}).get("General") or {}
    items = save.get("ItemInfo.json") or {}

    def count(code):
        return (items.get(code) or {}).get("Count", 0)

    flags = [part for part in general.get("Yarnbowl_itemRecive", "").split(",") if part]
    codes = general.get("Yarnbowl_ItemList", "").split(",")
    won = [i for i, part in enumerate(flags) if part == "1" or part.lower() == "false"]
    cost, thread = general.get("Yarnbowl_cost"), count(WHITE_THREAD)
    if cost == "990":
        ok = thread == 1 and not won
    else:
        ok = cost == "0" and thread == 0 and len(won) == 1 and won[0] < len(codes) and count(codes[won[0]]) >= 1
    return [] if ok else ["gauge %r, threads %r, won slots %r of %r" % (cost, thread, won, codes)]


MAIL_GIFTS = {"gift_heart": {"102": 7}, "gift_leaf": {"1201": 3, "1004": 2}}


def mail_problems(save):
    """Each gift either still in the back end's box and not granted, or gone from it and granted
    once (a gift taken and not granted when the kill came is granted at the next start); a gift lost
    between the box and the save, or granted twice, is what the kill made."""
    items = save.get("ItemInfo.json") or {}
    backend = save.get(BACKEND)
    if not isinstance(backend, dict):
        return ["the back end is %r" % (backend,)]
    held = set(backend["gifts"])
    problems = []
    # A taken gift's letter is gone from the seen list too, even when the kill cut its take short.
    seen = [i for i in general(save).get("MailList", "").split("/") if i]
    for gift in MAIL_GIFTS:
        if gift not in held and gift in seen:
            problems.append("gift %s taken, its letter still in MailList" % gift)
    for gift, goods in MAIL_GIFTS.items():
        for code, count in goods.items():
            got = (items.get(code) or {}).get("Count", 0)
            want = 0 if gift in held else count
            if got != want:
                problems.append("gift %s %s: item %s holds %r, not %d"
                                % (gift, "in the box" if gift in held else "taken", code, got, want))
    return problems


def general(save):
    return (save.get("SaveData.json") or {}).get("General") or {}


def count(save, code):
    return ((save.get("ItemInfo.json") or {}).get(code) or {}).get("Count", 0)


HEARTS, PACK_HEARTS = "102", 60


def purchase_problems(save):
    """The heart pack either never charged (no transaction anywhere, no hearts, nothing counted) or
    charged and granted once: its hearts and "BuyCount" once, the back end holding it granted and the
    store no longer holding it, whatever moment the kill cut the purchase at."""
    backend = save.get(BACKEND)
    if not isinstance(backend, dict):
        return ["the back end is %r" % (backend,)]
    hearts, bought = count(save, HEARTS), general(save).get("BuyCount", "")
    purchases = [p for p in backend["purchases"] if p[2] == "item_heart1"]
    pending = save.get(PENDING) or []
    ledger = general(save).get("PurchaseGranted", "")
    if hearts == 200 and bought == "" and not pending and not purchases:
        return []
    if (hearts == 200 + PACK_HEARTS and bought == "1" and not pending and len(purchases) == 1 and
            purchases[0][4] == "granted" and ledger == ""):
        return []
    return ["hearts %r, BuyCount %r, store pending %r, back end %r, ledger %r" % (hearts, bought, pending, purchases, ledger)]


VOTE_CANDIDATES = ("vote_2502_1",)
VOTE_KEY = "SP_2501VoteCount"


def vote_problems(save):
    """The three votes either never paid (hearts whole, nothing counted anywhere) or paid once and counted
    once, on the back end and in the player's own season count, with nothing left pending: a vote paid and
    not yet answered when the kill came goes again at the next start."""
    backend = save.get(BACKEND)
    if not isinstance(backend, dict):
        return ["the back end is %r" % (backend,)]
    hearts, mine = count(save, HEARTS), general(save).get(VOTE_KEY, "")
    counted = backend["votes"].get(VOTE_CANDIDATES[0])
    pending = general(save).get("VotePending", "")
    if hearts == 100 and mine in ("", "0") and counted == "0" and pending == "":
        return []
    if hearts == 97 and mine == "3" and counted == "3" and pending == "":
        return []
    return ["hearts %r, own count %r, back end count %r, pending %r" % (hearts, mine, counted, pending)]


TICKETS = "6160"


def runner_problems(save):
    """The run either not started (50 tickets, no recovery under way) or started once: 45 tickets with the
    25 tickets' recovery of 600 s under way; a ticket back early, or tickets spent without their clock,
    is what the kill made."""
    g = general(save)
    tickets = count(save, TICKETS)
    try:
        total = float(g.get("MiniGame_1st_RecoveryTime", "0"))
    except ValueError:
        return ["unreadable recovery time %r" % g.get("MiniGame_1st_RecoveryTime")]
    if tickets == 50 and total <= 0:
        return []
    if tickets == 45 and 500 < total <= 600:
        return []
    return ["tickets %r with the recovery total %r" % (tickets, total)]


ITEM_CODES = {"funiture_chair_1": "20201", "ceiling_plant_1": "26001", "wall_2": "20002", "thumbnail_table_2": "27002"}
GARDEN_BEFORE = {"funiture_chair_1": 1, "ceiling_plant_1": 1, "wall_2": 0, "thumbnail_table_2": 0}
GARDEN_SET = {"funiture_chair_1": 3, "ceiling_plant_1": 3, "wall_2": 1, "thumbnail_table_2": 1}


def interiorcash_problems(save):
    """The garden set either never bought (no pieces, 10 hearts, nothing charged) or bought once: its pieces
    once, the garland's price back in hearts once, the store no longer holding the purchase."""
    backend = save.get(BACKEND)
    if not isinstance(backend, dict):
        return ["the back end is %r" % (backend,)]
    codes = save.get("codes") or {}
    pieces = {name: count(save, codes.get(name, "?")) for name in GARDEN_SET}
    hearts = count(save, HEARTS)
    pending = save.get(PENDING) or []
    granted = [p for p in backend["purchases"] if p[4] == "granted"]
    if hearts == 10 and pieces == GARDEN_BEFORE and not pending and not backend["purchases"]:
        return []
    if hearts == 25 and pieces == GARDEN_SET and not pending and len(granted) == 1:
        return []
    return ["hearts %r, pieces %r, store pending %r, back end %r" % (hearts, pieces, pending, backend["purchases"])]


SOFA = "20202"
INTERIOR_DOLLARS = 100000
INTERIOR_PRICE = {SOFA: 4000, "20204": 2500}


def interior_problems(save):
    """Each item of the buy list either bought, paid for once and standing in the kept layout, or not
    bought, not paid for and not kept; an item paid for and lost, or kept unpaid, is what the kill made."""
    items = save.get("ItemInfo.json") or {}
    layout = save.get("InteriorInfo.json") or {}
    kept = [str(r.get("ItemCode")) for r in layout.values() if isinstance(r, dict) and r.get("Use")]
    problems, paid = [], 0
    for code, price in INTERIOR_PRICE.items():
        held = (items.get(code) or {}).get("Count", 0)
        standing = kept.count(code)
        if (held, standing) not in ((0, 0), (1, 1)):
            problems.append("item %s: %r held, %d kept in the layout" % (code, held, standing))
        paid += price * held
    dollars = (items.get("101") or {}).get("Count")
    if dollars != INTERIOR_DOLLARS - paid:
        problems.append("dollars %r for %d paid" % (dollars, paid))
    return problems


ROADS = {
    "first-launch": (None, "first-launch.txt", first_launch_problems),
    "serve": ("serve-setup.txt", "serve-road.txt", serve_problems),
    "adventure": ("adventure-setup.txt", "adventure-road.txt", adventure_problems),
    "dolldraw": ("dolldraw-setup.txt", "dolldraw-road.txt", dolldraw_problems),
    "yarnbowl": ("yarnbowl-setup.txt", "yarnbowl-road.txt", yarnbowl_problems),
    "mail-take": ("mail-setup.txt", "mail-take-road.txt", mail_problems),
    "mail-collect": ("mail-setup.txt", "mail-collect-road.txt", mail_problems),
    "diskfull": ("mail-setup.txt", "diskfull-road.txt", mail_problems),
    "cloudload": ("cloudload-setup.txt", "cloudload-road.txt", cloudload_problems),
    "interior": ("interior-setup.txt", "interior-road.txt", interior_problems),
    "purchase": ("purchase-setup.txt", "purchase-road.txt", purchase_problems),
    "vote": ("vote-setup.txt", "vote-road.txt", vote_problems),
    "runner": ("runner-setup.txt", "runner-road.txt", runner_problems),
    "interiorcash": ("interiorcash-setup.txt", "interiorcash-road.txt", interiorcash_problems),
}

# What each road's next start needs to see the world as the road did (its clock), and what it waits for,
# the file writer keeping up with the frames, before the save is looked at: a purchase or a vote left
# pending by the kill is handed over, granted or counted, and its confirmation or count saved.
VERIFY_PRELUDE = {
    "vote": "clock 2026-12-29T03:10:00Z\n",
    "runner": "clock 2024-05-10T01:02:00Z\nzone +09:00\n",
}
VERIFY_SETTLE = {
    "purchase": "wait until billing-pending 0 timeout 15s settled\n",
    "interiorcash": "wait until billing-pending 0 timeout 15s settled\n",
    "vote": 'wait until general VotePending "" timeout 15s settled\n',
}
PENDING = "BillingPending.txt"


def billing_pending(data):
    """The purchases the local store holds unconfirmed (their product ids)."""
    path = os.path.join(data, PENDING)
    if not os.path.exists(path):
        return []
    return [line.split("\t")[1] for line in open(path).read().splitlines() if "\t" in line]


def relaunch_problems(args, env, data, check, where, name):
    """Starts the game again on what a kill left and checks the save it then holds, with the back end and
    the store's pending purchases beside it."""
    dump = data + ".json"
    verify = data + ".verify.txt"
    with open(verify, "w") as f:
        f.write("%sseed 5\nlanguage kor\nlaunch Main\nwait 5s\n%sdump-save %s\n"
                % (VERIFY_PRELUDE.get(name, ""), VERIFY_SETTLE.get(name, ""), dump))
    if run(args, verify, data, env, log=data + ".verify.log") != 0:
        return ["%s: the next start failed (%s.verify.log)" % (where, data)]
    save = json.load(open(dump))
    save[BACKEND] = backend_state(args, data)
    save[PENDING] = billing_pending(data)
    save["codes"] = ITEM_CODES
    problems = ["%s: %s" % (where, p) for p in folder_problems(data) + check(save)]
    if not problems and not args.keep:
        shutil.rmtree(data)
    return problems


def kill_road(args, name, env, work):
    setup, road, check = ROADS[name]
    base = os.path.join(work, name + "-base")
    os.makedirs(base)
    if setup and run(args, os.path.join(HERE, setup), base, env, log=os.path.join(work, name + "-setup.log")) != 0:
        sys.exit("kill test: the %s road's setup failed (see %s)" % (name, work))
    failures, n = [], 0
    while True:
        n += 1
        data = os.path.join(work, "%s-%d" % (name, n))
        shutil.copytree(base, data)
        rc = run(args, os.path.join(HERE, road), data, env, inject=n, log=data + ".road.log")
        if rc == 0:
            break  # fewer than n renames: every write point has been killed
        if rc not in (-9, 137):
            failures.append("%s at rename %d: the road failed with %d before the kill (%s.road.log)" % (name, n, rc, data))
            break
        failures += relaunch_problems(args, env, data, check, "%s at rename %d" % (name, n), name)
    print("%s: killed at each of %d save writes, %d problems" % (name, n - 1, len(failures)))

    # Kills at moments drawn at random over the road's length, between writes as well as in them.
    started = time.monotonic()
    probe = os.path.join(work, name + "-whole")
    shutil.copytree(base, probe)
    run(args, os.path.join(HERE, road), probe, env)
    length = time.monotonic() - started
    draw = random.Random(args.seed)
    killed = 0
    for i in range(args.random):
        data = os.path.join(work, "%s-random-%d" % (name, i))
        shutil.copytree(base, data)
        at = draw.uniform(0.0, length)
        if run(args, os.path.join(HERE, road), data, env, log=data + ".road.log", kill_after=at) not in (-9, 137):
            shutil.rmtree(data)
            continue  # ended before the kill
        killed += 1
        failures += relaunch_problems(args, env, data, check, "%s killed after %.3f s" % (name, at), name)
    if args.random:
        print("%s: killed at %d random moments of its %.2f s, %d problems in all" % (name, killed, length, len(failures)))
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--teashop", required=True)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--keep", action="store_true", help="keep every folder, not just the failing ones")
    parser.add_argument("--random", type=int, default=100, help="kills at random moments of each road (100)")
    parser.add_argument("--seed", type=int, default=1, help="the draw of those moments")
    parser.add_argument("roads", nargs="*", default=list(ROADS))
    args = parser.parse_args()
    env = dict(os.environ, TEASHOP_DAYTIME_SERVERS="127.0.0.1:9")
    work = tempfile.mkdtemp(prefix="teashop-kill-")
    failures = []
    for name in args.roads:
        failures += kill_road(args, name, env, work)
    for f in failures:
        print("FAIL " + f)
    if not failures and not args.keep:
        shutil.rmtree(work)
    else:
        print("folders in " + work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
