#!/usr/bin/env python3
"""Fixed ids of CMDefines and CMDefines.Progress.

Every id is the MD5 digest of its full dotted name ("CMDefines.Progress.Loot.BrokenCrest",
"CMDefines.GetOff[3]") taken as a GuidEx, exactly as Conversion::ToMd5 makes it in the game:
the name is digested as UTF-16LE code units, the 16 digest bytes are the packed form (four
little-endian words) and the text form is the four words as hexadecimal, most significant first.
Content tools name a level, card, repair or quest item by computing the id of the same name.

    gen-progress-keys.py                 prints the C++ declarations of every known id
    gen-progress-keys.py NAME [NAME...]  prints the text form of each full dotted name
"""

import hashlib
import sys


def text_form(name):
    digest = hashlib.md5(name.encode("utf-16-le")).digest()
    words = [int.from_bytes(digest[i : i + 4], "little") for i in range(0, 16, 4)]
    return "".join(f"{word:08x}" for word in words)


def numbered(pattern, first, last):
    return [pattern.format(i) for i in range(first, last + 1)]


# Ids declared straight in CMDefines.
DEFINES = [
    "AdsLevelId",
    "YouNameId",
    "HeroNameId",
    "SphereNameId",
    "AccessDeniedTextId",
    "LastSelectedLevelId",
    "LastSelectedStoryChipId",
]
GET_OFF_COUNT = 7

# Groups of CMDefines.Progress in declaration order; "" is the registry itself.
PROGRESS = [
    ("", ["InCutSceneInteraction", "FirstStart", "CurrentHub", "DoorOfTransition", "LevelOfTransition",
          "WorkshopLevelId", "TerminalLevelId", "SpareKeyRoomLevelId", "ComputingNodeLevelId"]),
    ("Loot", ["BrokenCrest", "Crest", "FermaGun"]),
    ("IntroComics", ["Complete", "ComicsLevelId"]),
    ("Intro", ["Level1Complete", "Level2Complete", "IntroLevel1Id", "IntroLevel2Id"]),
    ("Stories", ["Intro", "AboutCleaner"]),
    ("Events", ["AttackRobotsTalk", "AttackRobotsTalked", "OilerFound", "OilerConveyed", "Critique",
                "BrokenCrestFound"]),
    ("Part1.Education", numbered("LevelS{:02d}Complete", 1, 5) + numbered("S{:02d}LevelId", 1, 5)),
    ("Part1.Glue", ["Intro", "GumFound", "GumConveyed", "PvaFound", "PvaConveyed", "BlueDuctTapeFound",
                    "BlueDuctTapeConveyed"] + numbered("A{:02d}LevelId", 1, 6)),
    ("Part1.WeldingMachine", ["Intro", "TransistorFound", "TransistorConveyed", "CoolerFound", "CoolerConveyed",
                              "ElectrodesFound", "ElectrodesConveyed"] + numbered("B{:02d}LevelId", 1, 6)),
    ("Part1.Gas", ["Intro", "ArgonFound", "ArgonConveyed"] + numbered("C{:02d}LevelId", 1, 6)),
    ("Part1.BigDoor", ["Intro", "ReducerDefinitionId", "ReducerStatus", "ReducerRepair", "FirstExit"]),
    ("Part2.Post", ["Intro", "FuseReceivedR", "FuseReceivedG", "FuseReceivedB", "WiringCabinetRepairedR",
                    "WiringCabinetRepairedG", "WiringCabinetRepairedB", "WiringCabinetRepairedRConfirm",
                    "WiringCabinetRepairedGConfirm", "WiringCabinetRepairedBConfirm", "Activation", "Activated"]
     + numbered("D{:02d}LevelId", 1, 8)),
    ("Part2.BackupKey", ["Intro", "KeyFound", "InsertKey"]),
    ("Part2.Materializer", ["Intro", "SchemeFound", "SchemeConveyed", "StabilizerFound", "StabilizerConveyed",
                            "CrucibleFound", "CrucibleConveyed", "SplitterFound", "SplitterConveyed"]
     + numbered("E{:02d}LevelId", 1, 9)),
    ("Part2.Archive", ["RewriteFirmwareFail"]),
    ("Part3", ["EnteredDoorToPump", "EndComicsLevelId"]),
    ("Part3.CodeDoor", ["Intro", "CodeGenerated", "CodeCombination", "UserCodeCombination"]
     + numbered("CodeChip{}", 0, 4) + ["CodeConfirmed"] + numbered("F{:02d}LevelId", 1, 16)),
    ("Part3.Flooding", ["Intro", "PumpDefinitionId", "PumpStatus", "PumpRepair"]),
    ("Part3.ComputingNode", ["Intro", "TheEnd", "ComicsViewed"]),
    ("Achievements", ["Waking", "FirstSteps", "Crest", "Mechanic", "Electrician", "Hopelessness",
                      "ArmedAndDangerous", "Renegade", "Samurai", "NumberOfDeaths", "Stoic", "Gourmet", "Enigma",
                      "Immortal", "UsedSaves", "Master", "OneHundredYearsOld", "Brutus", "Angler", "FakeGold",
                      "Grandmaster", "ThunderRod", "FastFoot", "XRayVision", "AbsolutePrecision", "Walker",
                      "Mnemonic", "Munchkin", "SolomonsKey", "MountainKing", "Odd", "LazyRise", "MasterOfKey",
                      "MasterOfLore", "GoldRush", "Flash", "Absolute", "KilledAcid", "KilledArmature",
                      "KilledTrap", "KilledBurner", "KilledChopper", "KilledRadiationSubstance", "KilledSpikes",
                      "KilledTesla", "KilledBallLighting", "KilledCable", "KilledCleaner", "KilledCoil",
                      "KilledCopter", "KilledCrusher", "KilledGauss", "KilledMagnet", "KilledPlasmaGun",
                      "KilledPress", "KilledGarbageBriquette"]),
]

# Two names of one variable: the second takes the value of the first.
ALIASES = {"Events.BrokenCrestFound": "Loot::BrokenCrest"}


def declaration(name, full_name):
    return f'inline constexpr Nodus::GuidEx {name} = FixedGuid("{text_form(full_name)}");'


def print_declarations():
    print("// CMDefines")
    for name in DEFINES:
        print(declaration(name, f"CMDefines.{name}"))
    print("inline constexpr std::array<Nodus::GuidEx, 7> GetOff{")
    for i in range(GET_OFF_COUNT):
        print(f'    FixedGuid("{text_form(f"CMDefines.GetOff[{i}]")}"),')
    print("};")
    print()
    print("// CMDefines::Progress")
    for group, names in PROGRESS:
        if group:
            print(f"namespace {group.replace('.', '::')} {{")
        for name in names:
            dotted = f"{group}.{name}" if group else name
            if dotted in ALIASES:
                print(f"inline constexpr Nodus::GuidEx {name} = {ALIASES[dotted]};")
            else:
                print(declaration(name, f"CMDefines.Progress.{dotted}"))
        if group:
            print(f"}} // namespace {group.replace('.', '::')}")


def main(args):
    if not args:
        print_declarations()
        return
    for name in args:
        print(f"{text_form(name)}  {name}")


if __name__ == "__main__":
    main(sys.argv[1:])
