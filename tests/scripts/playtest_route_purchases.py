#!/usr/bin/env python3
"""The older level's ways to the shop, through touches on RouteLevel: a replay without lives opens the lives shop,
whose refill for coins adds a life and then plays the level again; a refill without the coins sends the player to
the shop popup and back; and a revive without the coins does the same, returning to the revive popup.

Usage: playtest_route_purchases.py PLAYTEST REPOSITORY [SHOTS]
"""

import json
import os
import shutil
import sys
import tempfile

from playtest_board import Failures
from playtest_level_flow import saved, saved_coins
from playtest_route_level import SHORT_SECONDS, Game, prepare_assets, rows

REFILL_PRICE = 100
# The playtest clock's start, so that the lives record's last refill is now.
NOW = "2027-03-10T09:00:00.0000000"


def seed(data, coins, lives):
    os.makedirs(data)
    with open(os.path.join(data, "Game Local Data.json"), "w") as file:
        json.dump({"Current Level": "1",
                   "User Resources": json.dumps({"CoinQuantity": coins, "BoosterQuantities": [0] * 6, "Lives": lives}),
                   "USER_LIVES_DATA": json.dumps({"CurrentLives": lives, "LastReplenishTime": NOW})}, file)


def saved_lives(data):
    return json.loads(saved(data)["USER_LIVES_DATA"])["CurrentLives"]


def replay_without_lives(game, failures):
    """Out of lives, the replay waits for a refill; the refill pays a life and the replay follows."""
    game.wait_for_level()
    before = game.block_ids()
    game.tap("GameplayScreen/replayButton")
    game.settle()
    game.tap("ReplayPopup/replayLevelButton")
    failures.check(game.until_popup("LivesShopPopup/refillByCoinButton", 2),
                   "lives: a replay without lives did not open the lives shop")
    game.settle()
    game.shot("route-lives-shop.png")
    failures.check(game.texts().get("LivesShopPopup/currentLivesText") == "0", "lives: the shop does not show 0 lives")
    game.tap("LivesShopPopup/refillByCoinButton")
    game.settle()
    game.wait_for_level()
    failures.check(game.block_ids() != before, "lives: the waiting replay did not follow the refill")
    game.command("wait 2.5")
    failures.check(saved_lives(game.data) == 1, f"lives: {saved_lives(game.data)} lives after the refill, not 1")
    failures.check(saved_coins(game.data) == REFILL_PRICE, f"lives: {saved_coins(game.data)} coins, not the rest")


def refill_without_coins(game, failures):
    game.wait_for_level()
    game.tap("GameplayScreen/replayButton")
    game.settle()
    game.tap("ReplayPopup/replayLevelButton")
    game.until_popup("LivesShopPopup/refillByCoinButton", 2)
    game.settle()
    game.tap("LivesShopPopup/refillByCoinButton")
    failures.check(game.until_popup("IAPShopPopup/closeButton", 3),
                   "lives: a refill without the coins did not open the shop popup")
    game.settle()
    game.shot("route-shop-from-lives.png")
    game.tap("IAPShopPopup/closeButton")
    failures.check(game.until_popup("LivesShopPopup/refillByCoinButton", 3),
                   "lives: closing the shop did not bring the lives shop back")
    failures.check(saved_lives(game.data) == 0, "lives: a life came without its coins")


def revive_without_coins(game, failures):
    game.wait_for_level()
    game.command("drag 1,3 1,4")
    failures.check(game.until_popup("RevivePopup/reviveByDiamondButton", SHORT_SECONDS + 3),
                   "revive: the revive popup did not open when the time ran out")
    game.settle()
    coins = saved_coins(game.data)
    game.tap("RevivePopup/reviveByDiamondButton")
    failures.check(game.until_popup("IAPShopPopup/closeButton", 3),
                   "revive: a revive without the coins did not open the shop popup")
    game.settle()
    game.tap("IAPShopPopup/closeButton")
    failures.check(game.until_popup("RevivePopup/reviveByDiamondButton", 3),
                   "revive: closing the shop did not bring the revive popup back")
    failures.check(not game.shown("LosePopup/replayButton"), "revive: the trip to the shop counted as a refusal")
    failures.check(saved_coins(game.data) == coins, "revive: coins were taken without a revive")


def main():
    playtest, repository = sys.argv[1], sys.argv[2]
    shots = sys.argv[3] if len(sys.argv) > 3 else None
    failures = Failures()
    folder = tempfile.mkdtemp(prefix="route-purchases-")
    try:
        assets = prepare_assets(repository, folder)
        for name, coins, lives, play in [("refill", 2 * REFILL_PRICE, 0, replay_without_lives),
                                         ("poor", REFILL_PRICE - 1, 0, refill_without_coins),
                                         ("revive", REFILL_PRICE - 1, 5, revive_without_coins)]:
            data = os.path.join(folder, name)
            seed(data, coins, lives)
            game = Game(playtest, data, assets, shots, rows(repository, 1))
            play(game, failures)
            game.quit()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    failures.finish("the older level's ways to the shop work through touches")


if __name__ == "__main__":
    main()
