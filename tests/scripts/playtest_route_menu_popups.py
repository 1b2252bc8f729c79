"""The older menu's popups through touches, in the older menu scene of a player who has been here before: the lives
counter (the lives view while a life is missing, the refill by the clock, the notice once they are full), the coin
counter's plus to the shop, a package bought on the test store's sheet (cancelled first, then confirmed), its
earnings claimed into the coins, and a second launch that finds them. The menu screen's buttons lead to the weekly
tasks and the advert offer; where the scene has them, they are opened and closed too. Nothing leads to the settings
popup: the menu's settings button opens the kit's settings view.

    playtest_route_menu_popups.py PLAYTEST [SHOTS_FOLDER]
"""

import json
import os
import sys
import tempfile

from playtest_board import Failures, run_lines

SAVE_FILE = "Game Local Data.json"
START_COINS = 400
SETTLE = "wait 1"
# The first package of the older shop: its coins and its three boosters.
PACKAGE = "IAPPackageUI[0]/buyButton"
PACKAGE_COINS = 1000
# The earnings' coins fly in and land within this.
COINS_LANDED = "wait 3"


def write_save(folder, lives):
    record = {"CurrentLives": lives, "LastReplenishTime": "2027-03-10T08:00:00.0000000"}
    resources = {"CoinQuantity": START_COINS, "BoosterQuantities": [2] * 6, "Lives": 5}
    save = {"IS_FIRST_TIME_OPEN_APP": "false", "USER_LIVES_DATA": json.dumps(record),
            "User Resources": json.dumps(resources)}
    with open(os.path.join(folder, SAVE_FILE), "w") as file:
        json.dump(save, file)


def saved(folder, key):
    with open(os.path.join(folder, SAVE_FILE)) as file:
        return json.loads(json.load(file)[key])


def launch(playtest, folder, commands, shots):
    """One launch of the older menu to its end, drawn when shots are asked for; answers the lines sent and their
    replies. Without a shots folder the shot lines are left out."""
    args = [playtest, "--data", folder, "--scene", "RouteMenu"]
    if shots:
        args += ["--size", "540x960", "--draw"]
    lines = [SETTLE] + [line for line in commands if shots or not line.startswith("shot ")]
    replies, status, log = run_lines(args, [], lines)
    failed = [(line, r) for line, r in zip(lines, replies) if not r.get("ok")]
    if status != 0 or failed or len(replies) != len(lines):
        tail = "\n".join(log.splitlines()[-15:])
        raise AssertionError(f"playtest failed ({status}): {failed[:2]}\n{tail}")
    return lines, replies


def main():
    playtest = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else ""

    def shot(name):
        return "shot " + os.path.join(shots, name)

    failures = Failures()
    with tempfile.TemporaryDirectory() as folder:
        write_save(folder, 4)
        commands = [
            "ui",
            # A life is missing: the counter opens the kit's lives view.
            "tap UserLivesUI/openLivesShopPopupButton", "until Lives", SETTLE, "ui", "tap Lives/closeBtn", SETTLE,
            # Half an hour later the refill has given it back, and the counter reads full.
            "clock 1800", "wait 1.5", "ui",
            "tap UserLivesUI/openLivesShopPopupButton", "until NotificationPopup/okButton", SETTLE,
            shot("route-menu-notification.png"), "tap NotificationPopup/okButton", SETTLE, "ui",
            # The coin counter's plus opens the shop; a package's sheet cancelled buys nothing.
            "tap CoinContainerUI/addButton", "until " + PACKAGE, SETTLE, shot("route-menu-shop.png"),
            "tap " + PACKAGE, "until TestStore/cancel", "tap TestStore/cancel", SETTLE, "ui",
            # Confirmed, its earnings stand over the shop until claimed, and their coins fly into the counter.
            "tap " + PACKAGE, "until TestStore/confirm", "tap TestStore/confirm", "until ResourceEarnPopup/okButton",
            SETTLE, shot("route-menu-earned.png"), "ui", "tap ResourceEarnPopup/okButton", "wait 0.8",
            shot("route-menu-coins-flying.png"), COINS_LANDED, "ui",
            "tap IAPShopPopup/closeButton", SETTLE, shot("route-menu.png"), "ui",
        ]
        lines, replies = launch(playtest, folder, commands, shots)
        uis = [r for r in replies if "views" in r]

        def texts(index):
            return {t["name"]: t["text"] for t in uis[index]["texts"]}

        def buttons(index):
            return {b["name"] for b in uis[index]["buttons"] if b["tappable"]}

        start, lives_view, refilled, notice_closed, cancelled, earned, claimed, closed = range(8)
        failures.check(texts(start).get("UserLivesUI/numLivesText") == "4", f"lives at start: {texts(start)}")
        failures.check(texts(start).get("CoinContainerUI/coinText") == str(START_COINS), "coins at start")
        failures.check("Lives" in uis[lives_view]["views"], "the counter did not open the lives view")
        failures.check(texts(refilled).get("UserLivesUI/numLivesText") == "5", f"no refill: {texts(refilled)}")
        failures.check(texts(refilled).get("UserLivesUI/replenishLifeTimeText") == "Full", "full lives not shown")
        failures.check("NotificationPopup/okButton" not in buttons(notice_closed), "the notice did not close")
        failures.check(PACKAGE in buttons(cancelled), "a cancelled sheet closed the shop")
        failures.check("ResourceEarnPopup/okButton" not in buttons(cancelled), "a cancelled sheet granted")
        failures.check("ResourceEarnPopup/okButton" in buttons(earned), "no earnings after the purchase")
        failures.check(texts(earned).get("ResourceEarnPopup/resourceGroups[1]") == str(PACKAGE_COINS),
                       f"the earnings' coins: {texts(earned)}")
        failures.check(texts(claimed).get("CoinContainerUI/coinText") == str(START_COINS + PACKAGE_COINS),
                       f"the claimed coins did not land: {texts(claimed)}")
        failures.check(PACKAGE not in buttons(closed), "the shop did not close")
        boosters = saved(folder, "User Resources")["BoosterQuantities"]
        failures.check(boosters[:4] == [3, 3, 3, 2], f"the package's boosters: {boosters}")
        week = saved(folder, "Weekly Tasks")
        failures.check(len(week) == 2 and all(task and task.get("taskType") for task in week),
                       f"the week was not saved with its kinds: {week}")

        # A second launch finds the coins, the lives and the same week.
        _, again = launch(playtest, folder, ["ui"], "")
        shown = {t["name"]: t["text"] for t in again[-1]["texts"]}
        failures.check(shown.get("CoinContainerUI/coinText") == str(START_COINS + PACKAGE_COINS),
                       f"coins after a relaunch: {shown}")
        failures.check(shown.get("UserLivesUI/numLivesText") == "5", "lives after a relaunch")
        failures.check(saved(folder, "Weekly Tasks") == week, "the week changed on a relaunch")

        # The menu screen's buttons, where the scene has them: the weekly tasks and the advert offer open and close.
        menu_buttons = {"MenuScreen/weeklyTaskButton": "WeeklyTaskPopup/closeButton",
                        "MenuScreen/openRemoveAdPopupButton": "RemoveAdPopup/closeButton"}
        present = {b["name"] for b in again[-1]["buttons"]}
        for opener, closer in menu_buttons.items():
            if opener not in present:
                print(f"{opener} is not in the scene: its popup is opened by route in the unit tests")
                continue
            _, replies = launch(playtest, folder, ["wait 2", f"tap {opener}", f"until {closer}", SETTLE,
                                                   shot(closer.split("/")[0] + ".png"), f"tap {closer}", SETTLE,
                                                   "ui"], shots)
            still = {b["name"] for b in replies[-1]["buttons"] if b["tappable"]}
            failures.check(closer not in still, f"{closer} did not close its popup")

    failures.finish("older menu popups passed")


if __name__ == "__main__":
    main()
