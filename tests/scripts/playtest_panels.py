"""The lessons and the rating question through touches: the first level's hand swipes until the block moves; a
level's element panel shows once and never again; the rate-us question comes 1.5 s after level 5 loads, and a
five-star rating asks the store for one review and ends the questions for good.

    playtest_panels.py PLAYTEST SOURCE_DIR
"""

import json
import os
import subprocess
import sys
import tempfile

from playtest_board import Failures

SAVE_FILE = "Game Local Data.json"
RATE_LEVEL = 5
# Level 36 brings the star block in, with its panel.
PANEL_LEVEL = 36
START = ["until PrivacyConsent/btnContinue", "tap PrivacyConsent/btnContinue", "until MainMenu/StartButton",
         "wait 2.5", "tap MainMenu/StartButton", "until GameplayHud"]


def run(playtest, folder, lines, scene=None, assets=None):
    """One launch to its end: the answers, one per line."""
    command = [playtest, "--data", folder] + (["--scene", scene] if scene else []) + (["--assets", assets] if assets else [])
    done = subprocess.run(command, input="\n".join(lines) + "\n", capture_output=True, text=True, timeout=240)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    failed = [(line, a) for line, a in zip(lines, answers) if not a.get("ok")]
    if done.returncode != 0 or failed or len(answers) != len(lines):
        tail = "\n".join(done.stderr.splitlines()[-15:])
        raise AssertionError(f"playtest failed ({done.returncode}): {failed[:2]}\n{tail}")
    return answers


def on_level(folder, level):
    with open(os.path.join(folder, SAVE_FILE), "w") as file:
        json.dump({"Current Level": str(level)}, file)


def names(ui):
    return {b["name"] for b in ui.get("buttons", []) if b["tappable"]} | {t["name"] for t in ui.get("texts", [])}


def check_hand(playtest, failures):
    with tempfile.TemporaryDirectory() as folder:
        answers = run(playtest, folder, ["until GameplayHud", "wait 1", "ui", "drag 1,3 1,-1", "wait 0.5", "ui"],
                      scene="Game")
        failures.check("LevelTutorial/tutorialText" in names(answers[2]), "level 1 shows the hand's caption")
        failures.check("LevelTutorial/tutorialText" not in names(answers[5]), "the lesson ends with the first move")


def check_panel(playtest, failures):
    with tempfile.TemporaryDirectory() as folder:
        on_level(folder, PANEL_LEVEL)
        panel = "SpecialLevelTutorial/continueButton"
        first = run(playtest, folder, ["until GameplayHud", "wait 1", "ui", f"tap {panel}", "wait 0.5", "ui"],
                    scene="Game")
        failures.check(panel in names(first[2]), "the star block's panel shows on its first level")
        failures.check(panel not in names(first[5]), "Got it closes the panel")
        again = run(playtest, folder, ["until GameplayHud", "wait 1", "ui"], scene="Game")
        failures.check(panel not in names(again[2]), "a replay of the level shows the panel no more")


def reviews(folder):
    path = os.path.join(folder, "analytics.jsonl")
    if not os.path.exists(path):
        return 0
    with open(path) as file:
        return sum(1 for line in file if '"request_flow"' in line)


def serve_rating_levels(assets, source):
    """The remote configuration as shipped, but for the rating's start level and interval."""
    with open(os.path.join(source, "assets/Services/remote_config.json")) as file:
        config = json.load(file)
    config["rate_us_level"] = f"{RATE_LEVEL}_{RATE_LEVEL}"
    os.makedirs(os.path.join(assets, "Services"))
    with open(os.path.join(assets, "Services/remote_config.json"), "w") as file:
        json.dump(config, file)


def check_rating(playtest, source, failures):
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as assets:
        serve_rating_levels(assets, source)
        on_level(folder, RATE_LEVEL)
        # The level loads half a second after Play; the question follows 1.5 s after that.
        answers = run(playtest, folder, START + ["wait 1.2", "ui", "until RateUs 1", "wait 0.5",
                                                 "tap RateStarItemUI[4]/selectButton", "wait 2", "ui"], assets=assets)
        failures.check("RateUs" not in answers[len(START) + 1].get("views", []), "no question before 1.5 s")
        failures.check("RateUs" not in answers[-1].get("views", []), "the rating closes the question")
        failures.check(reviews(folder) == 1, f"one review is asked for, not {reviews(folder)}")
        later = run(playtest, folder, START[2:] + ["wait 3", "ui"], assets=assets)  # consent was given
        failures.check("RateUs" not in later[-1].get("views", []), "after a five-star rating no question comes")
        failures.check(reviews(folder) == 1, "and no further review")


def main():
    playtest, source = sys.argv[1], sys.argv[2]
    failures = Failures()
    check_hand(playtest, failures)
    check_panel(playtest, failures)
    check_rating(playtest, source, failures)
    failures.finish("the lessons and the rating question behave")


if __name__ == "__main__":
    main()
