/*
 * Defines the fixed ids under which the game's progress is kept and declares the lists that
 * describe them. A ProgressRegistryEntry ties a readable name to a key and to the type of the
 * value behind it, so a tool can walk a list without knowing the constants. The ids are
 * compile-time constants and can be used at any point of start-up, while the lists are built when
 * first asked for. Fixed lists come back by reference and do not change. Catalogue lists come back
 * as shared pointers to constant vectors, and a caller that wants the result of a rebuild must
 * fetch the list again.
 */
#pragma once

#include "game/core/CMDefines.h"
#include "nodus/base/GuidEx.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scripts::Core {

// What a registered progress variable holds, so tools know how to show and edit it: the three
// state enumerations are stored as ints, PlaceInHubLevel names a GuidEx variable holding a hub id.
enum class ProgressValueType : std::int32_t { Bool, Int, CardState, RepairState, Critique, PlaceInHubLevel };

// One row of a list. It is filled with braces in the order name, key, type, so reordering the
// fields would break the tables that are written that way.
struct ProgressRegistryEntry {
    // Owned text, because many names are put together at run time, as "Glue.GumFound" is. It is a
    // label: it may differ from the name of the constant and from the text the key was made from.
    std::string Name;
    // Identifies the variable itself. Changing the digits of a constant makes a new variable, and
    // a value stored under the old key is no longer reached through it.
    Nodus::GuidEx Key;
    // Bool when a row leaves it out, so a counter or a state has to be given its type explicitly.
    ProgressValueType Type = ProgressValueType::Bool;

    // Compares name, key and type together, so two rows for one variable under different names are
    // unequal. To look for a variable, compare Key alone.
    friend bool operator==(const ProgressRegistryEntry&, const ProgressRegistryEntry&) = default;
};

} // namespace Assets::Scripts::Core

// Every progress key of the game, grouped by story part and quest, with the ids of the levels each
// quest opens. The values are MD5 digests of the full dotted names (see CMDefines.h); the one
// exception is Events::BrokenCrestFound, a second name of the variable Loot::BrokenCrest.
namespace Assets::Scripts::Core::CMDefines::Progress {

// FixedGuid packs each run of eight digits into one 32-bit word, first digit highest, so this id
// becomes the words 0xd7dec34f, 0xf624355f, 0xf898581e and 0x37a9be82. A digit too few or a
// capital letter stops the build.
inline constexpr Nodus::GuidEx InCutSceneInteraction = FixedGuid("d7dec34ff624355ff898581e37a9be82");
inline constexpr Nodus::GuidEx FirstStart = FixedGuid("3a981346c492afcf5a8d3e62effefceb");
// The only key of this general group with a row in AvailableQuests. Its value is itself a GuidEx,
// the id of a hub, which is why it has the type PlaceInHubLevel.
inline constexpr Nodus::GuidEx CurrentHub = FixedGuid("31e2fc9a8cf6959b293bc47409a2ae48");
// This key and LevelOfTransition appear in none of the lists declared below, so a tool that walks
// those lists does not meet them.
inline constexpr Nodus::GuidEx DoorOfTransition = FixedGuid("b62b7a34f650046f4e4cae3a473e5749");
inline constexpr Nodus::GuidEx LevelOfTransition = FixedGuid("98636a0e2cf3b7509b483b4bca1e78e7");
// This and the next three ids name levels and not progress variables, so they have no value type
// and no row.
inline constexpr Nodus::GuidEx WorkshopLevelId = FixedGuid("0e6b5dc2e284e6d4383e506a0d8a40dd");
inline constexpr Nodus::GuidEx TerminalLevelId = FixedGuid("bd9c1ff79f4138214221e6f30aada770");
inline constexpr Nodus::GuidEx SpareKeyRoomLevelId = FixedGuid("1be23fea2c42adab76bb0ffebab0a5b9");
inline constexpr Nodus::GuidEx ComputingNodeLevelId = FixedGuid("72152ce459264ba33e49bce573bea24d");

namespace Loot {
// Two names lead to this variable, so a change of the digits here also moves
// Events::BrokenCrestFound. Its row is found in AvailableEvents, not in AvailableLoot.
inline constexpr Nodus::GuidEx BrokenCrest = FixedGuid("3e3a9464a3220e7de77617da9d97f313");
// Not the same id as Achievements::Crest. The digest covers the full dotted name, so equal last
// parts in different groups give different keys.
inline constexpr Nodus::GuidEx Crest = FixedGuid("8227b81121d75c99817f556748a586c3");
inline constexpr Nodus::GuidEx FermaGun = FixedGuid("849a97054f4cbd26004eed0b94e8bdc9");
} // namespace Loot

namespace IntroComics {
// The first row of AvailableQuests, shown as "IntroComics.Complete".
inline constexpr Nodus::GuidEx Complete = FixedGuid("d178a7557690ddc003875fb820df5308");
inline constexpr Nodus::GuidEx ComicsLevelId = FixedGuid("9803b71db9141883a5dbfb424abd8904");
} // namespace IntroComics

namespace Intro {
// The two completion flags pair by number with the two level ids below: the flag is what gets
// stored and listed, the id names the level.
inline constexpr Nodus::GuidEx Level1Complete = FixedGuid("4f8e4140f8c001c0b7d81f46e97a7155");
inline constexpr Nodus::GuidEx Level2Complete = FixedGuid("51e4a3e3e4138e99595585ab6dbd00b6");
inline constexpr Nodus::GuidEx IntroLevel1Id = FixedGuid("4f32a295e7e60b6ca08e028c64f50ac5");
inline constexpr Nodus::GuidEx IntroLevel2Id = FixedGuid("9213008d7e9bc9f079723beb5a1a8ed6");
} // namespace Intro

namespace Stories {
// A constant here does not put a card into GetStories, whose rows are taken from the story
// catalogue. It also has nothing to do with the quest keys named Intro or with the namespace of
// that name.
inline constexpr Nodus::GuidEx Intro = FixedGuid("db6a51c63ee7866b13f252e4b9f5b1a3");
inline constexpr Nodus::GuidEx AboutCleaner = FixedGuid("317eb695aa03c9dbe348070f530c3b10");
} // namespace Stories

namespace Events {
// Easily confused with the next key, whose name has only two more letters. They are separate Bool
// variables with a row each, and using one for the other compiles without complaint.
inline constexpr Nodus::GuidEx AttackRobotsTalk = FixedGuid("459fca285722115dd7a30a8ea6c12f9d");
inline constexpr Nodus::GuidEx AttackRobotsTalked = FixedGuid("0036eedd8466551460afb0786500904d");
inline constexpr Nodus::GuidEx OilerFound = FixedGuid("aa662915749608cad4253e7d9372f01c");
inline constexpr Nodus::GuidEx OilerConveyed = FixedGuid("bb03ac83b42df42019af4346223d8da1");
// The one event that is not a flag: its row has the type Critique, a state kept as an int.
inline constexpr Nodus::GuidEx Critique = FixedGuid("7e12207914bd129d3a0b44013cd46957");
// Copied from the other constant and not spelled out again, so the two names cannot drift apart.
// Writing through either one is seen through both.
inline constexpr Nodus::GuidEx BrokenCrestFound = Loot::BrokenCrest;
} // namespace Events

namespace Part1::Education {
// Flags S01 to S05 pair by number with the five level ids below. Their rows leave out the story
// part, so this one is listed as "Education.LevelS01Complete" and not with Part1 in front.
inline constexpr Nodus::GuidEx LevelS01Complete = FixedGuid("6a56cfdcfacd53003779459fb39f4b1a");
inline constexpr Nodus::GuidEx LevelS02Complete = FixedGuid("edada956fbcd83d54599747f0355bc38");
inline constexpr Nodus::GuidEx LevelS03Complete = FixedGuid("e81d8a073d570dbe2d36d41e447831ba");
inline constexpr Nodus::GuidEx LevelS04Complete = FixedGuid("09ad1d0d605927d072c9497f8d7f1abe");
inline constexpr Nodus::GuidEx LevelS05Complete = FixedGuid("92561dbf9a7ee34d76d5b2e93e7b2d85");
inline constexpr Nodus::GuidEx S01LevelId = FixedGuid("c73ceab1c5a1f4c1a35dbda73ec9c871");
inline constexpr Nodus::GuidEx S02LevelId = FixedGuid("a36d43b0c8db5b835684091cd4fdd8e2");
inline constexpr Nodus::GuidEx S03LevelId = FixedGuid("c74aa678dcdb52c1a82e57bb619738fe");
inline constexpr Nodus::GuidEx S04LevelId = FixedGuid("98974cad6704c55804013bf74a99f7f0");
inline constexpr Nodus::GuidEx S05LevelId = FixedGuid("ddfbc1731fb8371618d0d2bc9f7a8e97");
} // namespace Part1::Education

namespace Part1::Glue {
// Listed as "W-Glue.Intro". The marker and the shortened group belong to the row name only, so
// hashing that text would not give this key.
inline constexpr Nodus::GuidEx Intro = FixedGuid("6dfe6857daf994e396f041dfd674d3e7");
// Found and Conveyed are two separate flags for each item. Nothing in the keys ties them together,
// so the code that sets them decides whether Conveyed can be true while Found is not.
inline constexpr Nodus::GuidEx GumFound = FixedGuid("402ca3819e803281fd2c2dce0cd96d16");
inline constexpr Nodus::GuidEx GumConveyed = FixedGuid("cc68782b8840cdd9ab80e1fdc5fd7021");
inline constexpr Nodus::GuidEx PvaFound = FixedGuid("d2272ef3f5a79261d5df009fd1f7051b");
inline constexpr Nodus::GuidEx PvaConveyed = FixedGuid("b895eed4bc94762cd0ab8eb548dda2cf");
inline constexpr Nodus::GuidEx BlueDuctTapeFound = FixedGuid("bb9fc2db2376c0f74a7bb70a5b4c4611");
inline constexpr Nodus::GuidEx BlueDuctTapeConveyed = FixedGuid("3fcf5dbda6d5632b53c1d10244e3bdd3");
// Six separate constants and not an array, so code that needs every level of this quest has to
// name each one.
inline constexpr Nodus::GuidEx A01LevelId = FixedGuid("fe196a946339f5370d4b7624a949e67f");
inline constexpr Nodus::GuidEx A02LevelId = FixedGuid("b4e7f11dc261090e7b18ef7239438f10");
inline constexpr Nodus::GuidEx A03LevelId = FixedGuid("de2c2f8cca1c04b857cae778128e71ad");
inline constexpr Nodus::GuidEx A04LevelId = FixedGuid("0bb41bd93825a38a40ee5321e9d4139d");
inline constexpr Nodus::GuidEx A05LevelId = FixedGuid("b50278c11c5adc7bcb519714d88d14c8");
inline constexpr Nodus::GuidEx A06LevelId = FixedGuid("84448b3f99ca6ca8ec51fa7477245cc7");
} // namespace Part1::Glue

namespace Part1::WeldingMachine {
// Listed without a marker, as "WeldingMachine.Intro", unlike the Intro of Glue.
inline constexpr Nodus::GuidEx Intro = FixedGuid("1ce8bb885f9dfa644529dec73b1eb692");
// Three items with a Found and a Conveyed flag each; with the Intro that makes the seven
// WeldingMachine rows of AvailableQuests.
inline constexpr Nodus::GuidEx TransistorFound = FixedGuid("416e86c818c781e9302693069a016f35");
inline constexpr Nodus::GuidEx TransistorConveyed = FixedGuid("e07ec2c9d792f192cf93789de3b9f68c");
inline constexpr Nodus::GuidEx CoolerFound = FixedGuid("dc87f935602d7c03d30ef35637bf7531");
inline constexpr Nodus::GuidEx CoolerConveyed = FixedGuid("d9e41259759cd4dbb323a6293859c271");
inline constexpr Nodus::GuidEx ElectrodesFound = FixedGuid("60429f334068b45564490ae5660d8579");
inline constexpr Nodus::GuidEx ElectrodesConveyed = FixedGuid("894a1428452da6b674ffcbb51c2e85dd");
inline constexpr Nodus::GuidEx B01LevelId = FixedGuid("45efeead5d0b4a7069d0dca80ef8229b");
inline constexpr Nodus::GuidEx B02LevelId = FixedGuid("85b404a247800551fa44f5d42fac2256");
inline constexpr Nodus::GuidEx B03LevelId = FixedGuid("1bde1b746750807300c0e29f57b46824");
inline constexpr Nodus::GuidEx B04LevelId = FixedGuid("86a19049bf9ac66d540152edb6a272bd");
inline constexpr Nodus::GuidEx B05LevelId = FixedGuid("6f013de943fb9aa5341fd4e8a21aba63");
inline constexpr Nodus::GuidEx B06LevelId = FixedGuid("a568375b28fa19ed7f9f7acc584419f8");
} // namespace Part1::WeldingMachine

namespace Part1::Gas {
inline constexpr Nodus::GuidEx Intro = FixedGuid("cbd843371b008192426f1b9f4ad2c093");
// This quest has a single item, so its one pair of flags and the Intro are all of its rows.
inline constexpr Nodus::GuidEx ArgonFound = FixedGuid("44ce97d9db7912978fc6cf90a79ba2fe");
inline constexpr Nodus::GuidEx ArgonConveyed = FixedGuid("9452405f28bf754de041126a224cf08f");
inline constexpr Nodus::GuidEx C01LevelId = FixedGuid("4f313cf6e8d1ca5d2104e2f9e77490c1");
inline constexpr Nodus::GuidEx C02LevelId = FixedGuid("633b7e3c5419fd66d35ed2cc50f78481");
inline constexpr Nodus::GuidEx C03LevelId = FixedGuid("1c6e9846e6658925134247668ab36b94");
inline constexpr Nodus::GuidEx C04LevelId = FixedGuid("879850dc1e5726e334a46e100a1d5e12");
inline constexpr Nodus::GuidEx C05LevelId = FixedGuid("ceafd0061ea98ce8a46bd3ceae7a00c8");
inline constexpr Nodus::GuidEx C06LevelId = FixedGuid("9171d017c8b92295ef43e9d46ca89ddf");
} // namespace Part1::Gas

namespace Part1::BigDoor {
inline constexpr Nodus::GuidEx Intro = FixedGuid("9b4479ef58d1c9e64d2bf17bc3737868");
// Names a definition and not a variable. It therefore has no row, unlike the status and repair
// keys that follow.
inline constexpr Nodus::GuidEx ReducerDefinitionId = FixedGuid("609647feaa6588742bf35814ad0d4266");
// Listed as "D-BigDoor.ReducerStatus" with the type RepairState, so a tool can tell this int from
// a plain number such as ReducerRepair.
inline constexpr Nodus::GuidEx ReducerStatus = FixedGuid("15f9034a4e1f6ff3b0003d550bb3a28f");
// An Int that is both a row of AvailableQuests and an entry of QuestsRelatedToCurrency. The second
// list is written by hand, so a new variable for loot spent on a repair has to be added there as
// well.
inline constexpr Nodus::GuidEx ReducerRepair = FixedGuid("3b5ba49c9137607f3ab6ce35e8860f7a");
inline constexpr Nodus::GuidEx FirstExit = FixedGuid("483d1de4738f7fc55408d8524df1487d");
} // namespace Part1::BigDoor

namespace Part2::Post {
// Listed as "T-Post.Intro", the first of the eleven Post rows.
inline constexpr Nodus::GuidEx Intro = FixedGuid("784a722698b9198ae8b5d272536a29ad");
// Each colour has its own flag, here and in the two sets below, so three flags describe one colour
// and nine describe all three. A total has to be counted from the flags, as no key here holds one.
inline constexpr Nodus::GuidEx FuseReceivedR = FixedGuid("e39d8bc157c529f6657068b74f9a395f");
inline constexpr Nodus::GuidEx FuseReceivedG = FixedGuid("43088778d51add84cd4e0fd962b104f9");
inline constexpr Nodus::GuidEx FuseReceivedB = FixedGuid("a90f73c1164441af897e84e2c7e094de");
inline constexpr Nodus::GuidEx WiringCabinetRepairedR = FixedGuid("3005c71987d89c4234d852f2493c6e03");
inline constexpr Nodus::GuidEx WiringCabinetRepairedG = FixedGuid("c648b0287ae5833d08ad47bba38be626");
inline constexpr Nodus::GuidEx WiringCabinetRepairedB = FixedGuid("4b3df66cd950e077f4bbcc176f80b74e");
// A second flag beside WiringCabinetRepairedR and not a replacement for it: both have rows, and
// setting one does not change the other.
inline constexpr Nodus::GuidEx WiringCabinetRepairedRConfirm = FixedGuid("aeaebc28a7dad6f740d14aeec96ec37f");
inline constexpr Nodus::GuidEx WiringCabinetRepairedGConfirm = FixedGuid("43f6686cd764e595c553f122b06b0a83");
inline constexpr Nodus::GuidEx WiringCabinetRepairedBConfirm = FixedGuid("09187dcaf1b8880973153eff2a33e997");
inline constexpr Nodus::GuidEx Activation = FixedGuid("7a4d151f7de7479b28071f8ef43adb37");
// Differs from Activation only in its ending but is another variable. This is the one that
// AvailableQuests lists, as "Post.Activated".
inline constexpr Nodus::GuidEx Activated = FixedGuid("1dd883952b2f19f9ea5c5bf88ccfda2f");
// Eight level ids, D01 to D08. Like the other level ids they have no rows in the lists below.
inline constexpr Nodus::GuidEx D01LevelId = FixedGuid("ab05bf9e27c83b6f6417c1102e8b738c");
inline constexpr Nodus::GuidEx D02LevelId = FixedGuid("74d5fb2aebee9b25144ef94bb152b614");
inline constexpr Nodus::GuidEx D03LevelId = FixedGuid("31cdea52dc7957139ef4138b4973cfff");
inline constexpr Nodus::GuidEx D04LevelId = FixedGuid("784b03ee4836b59b5f4cd667503f8f6e");
inline constexpr Nodus::GuidEx D05LevelId = FixedGuid("80e81f1b5d6a671b334b3f8adeff9690");
inline constexpr Nodus::GuidEx D06LevelId = FixedGuid("6df7f3e058e3a931a63d55001c3f95f0");
inline constexpr Nodus::GuidEx D07LevelId = FixedGuid("89ff0b070a032ac8949d99c0415a369e");
inline constexpr Nodus::GuidEx D08LevelId = FixedGuid("ad8d34d41e8284877e15f8ff143dd344");
} // namespace Part2::Post

namespace Part2::BackupKey {
// Its row comes before the Materializer rows, while KeyFound and InsertKey are listed after them,
// so the three keys of this group are not neighbours in AvailableQuests.
inline constexpr Nodus::GuidEx Intro = FixedGuid("c8ceb67b13f2836cd1803ddb7afac167");
inline constexpr Nodus::GuidEx KeyFound = FixedGuid("f0cc0d0e0997ddb88a129d140c816ee4");
inline constexpr Nodus::GuidEx InsertKey = FixedGuid("ee833150564eab668df0263d4c6e54cc");
} // namespace Part2::BackupKey

namespace Part2::Materializer {
// Listed as "W-Materializer.Intro", with the same marker as the Intro of Glue.
inline constexpr Nodus::GuidEx Intro = FixedGuid("be7824b46362803c96f35f09211d527a");
// Found and Conveyed alternate here, whereas AvailableQuests lists the four Found rows first and
// then the four Conveyed rows. The order of these constants has no effect on the lists.
inline constexpr Nodus::GuidEx SchemeFound = FixedGuid("44f4ddeea63881124ec853fb8290ed48");
inline constexpr Nodus::GuidEx SchemeConveyed = FixedGuid("c8ce857544e793518f73c74ae8faa900");
inline constexpr Nodus::GuidEx StabilizerFound = FixedGuid("4fc92cabb2f6f1352b68aac802185d61");
inline constexpr Nodus::GuidEx StabilizerConveyed = FixedGuid("7d2ac11cafc33f8c8cb9402adb6d2376");
inline constexpr Nodus::GuidEx CrucibleFound = FixedGuid("782d1bd78168ee23c38bafd00c76ca5b");
inline constexpr Nodus::GuidEx CrucibleConveyed = FixedGuid("dc646839f53337c04efd8777041431b2");
inline constexpr Nodus::GuidEx SplitterFound = FixedGuid("abef61d4eecbc46748ac73577b4ba779");
inline constexpr Nodus::GuidEx SplitterConveyed = FixedGuid("a9edd38a7f364ce40c5113d7b4df524b");
inline constexpr Nodus::GuidEx E01LevelId = FixedGuid("8584bc176f2baf04f4c921471c4a0e8b");
inline constexpr Nodus::GuidEx E02LevelId = FixedGuid("80ca59906cde0ce86d721429b20c3e1e");
inline constexpr Nodus::GuidEx E03LevelId = FixedGuid("55b9eaaf628f83888bd08b8bf9bd0079");
inline constexpr Nodus::GuidEx E04LevelId = FixedGuid("e9315615a8d857473c7f2b18fbab9828");
inline constexpr Nodus::GuidEx E05LevelId = FixedGuid("60c13e1dc4eec89c1af2239aac031687");
inline constexpr Nodus::GuidEx E06LevelId = FixedGuid("5fe555a2d0b9f1a8b8bf2610404940dc");
inline constexpr Nodus::GuidEx E07LevelId = FixedGuid("a2bb201eacea69588835ba09f3df1509");
inline constexpr Nodus::GuidEx E08LevelId = FixedGuid("37b779e44e8406e2a176bb2aa7b4ff4f");
inline constexpr Nodus::GuidEx E09LevelId = FixedGuid("d801605a9d0e72869c6f049300656bef");
} // namespace Part2::Materializer

namespace Part2::Archive {
inline constexpr Nodus::GuidEx RewriteFirmwareFail = FixedGuid("d3ef7d8c0c1501ea69e1a8fc614221ea");
} // namespace Part2::Archive

namespace Part3 {
// Declared in Part3 itself but listed as "CodeDoor.EnteredDoorToPump", so a search by namespace
// misses the row while a search by key finds it.
inline constexpr Nodus::GuidEx EnteredDoorToPump = FixedGuid("f8eabce3f7a0efffc9b17c689e728e89");
inline constexpr Nodus::GuidEx EndComicsLevelId = FixedGuid("e741021ac67d8d7ac7f3f935f83339da");
} // namespace Part3

namespace Part3::CodeDoor {
// Listed as "Part3.Intro" and not under CodeDoor, where the other rows of this group are.
inline constexpr Nodus::GuidEx Intro = FixedGuid("bb35b1addf9d07b8afb273cc6b607761");
// A flag of its own beside the int CodeCombination, so whether a code has been made need not be
// read from the number.
inline constexpr Nodus::GuidEx CodeGenerated = FixedGuid("b164affc09ed91cb809ab5ba9879ec23");
// An Int, as is UserCodeCombination. They are two variables, so the entered code does not
// overwrite the generated one.
inline constexpr Nodus::GuidEx CodeCombination = FixedGuid("b9931a1164cd731da52c9f54b38172ac");
inline constexpr Nodus::GuidEx UserCodeCombination = FixedGuid("009561af818e12d0f0a756e05379cb96");
// The chips are numbered from 0, so the last of the five is CodeChip4. GetCodes does not use these
// constants: its rows come from the code card catalogue, with the type CardState.
inline constexpr Nodus::GuidEx CodeChip0 = FixedGuid("5edea48eedab73266cd7d9b7bffd37ce");
inline constexpr Nodus::GuidEx CodeChip1 = FixedGuid("1121f70bde8f4fa115ff41350ecce94b");
inline constexpr Nodus::GuidEx CodeChip2 = FixedGuid("b8b83ca556d62b617572415e79da5ec7");
inline constexpr Nodus::GuidEx CodeChip3 = FixedGuid("c39c409f49dab78d1ac07ffacbad5217");
inline constexpr Nodus::GuidEx CodeChip4 = FixedGuid("17ff458eb29732e1c86de5d050e6fb52");
inline constexpr Nodus::GuidEx CodeConfirmed = FixedGuid("02ee5756000c264c533486a766de5a52");
// The largest set of level ids, F01 to F16, again as separate constants with no rows of their own.
inline constexpr Nodus::GuidEx F01LevelId = FixedGuid("6b269c20ba8c9f44b0f4734781038670");
inline constexpr Nodus::GuidEx F02LevelId = FixedGuid("4b57723d08309626b5c5c85009755007");
inline constexpr Nodus::GuidEx F03LevelId = FixedGuid("3691899f86a027d7d5941821dce92399");
inline constexpr Nodus::GuidEx F04LevelId = FixedGuid("93757f4bdfe991a677318732ea0d8457");
inline constexpr Nodus::GuidEx F05LevelId = FixedGuid("32c37e53f127f35b09c85604fe36d4a9");
inline constexpr Nodus::GuidEx F06LevelId = FixedGuid("9b52ea5c867370040c9ca379c2cf1d47");
inline constexpr Nodus::GuidEx F07LevelId = FixedGuid("d161d33340c6815045dbcd5e70673a1a");
inline constexpr Nodus::GuidEx F08LevelId = FixedGuid("eb6c8aa2320f401c5e09b74cc43d0aad");
inline constexpr Nodus::GuidEx F09LevelId = FixedGuid("64ea18ba10ab9e2ad339d21adb8c1fef");
inline constexpr Nodus::GuidEx F10LevelId = FixedGuid("7f9faca86af2ea8399e8488a0734beb5");
inline constexpr Nodus::GuidEx F11LevelId = FixedGuid("a59ce18bf123aeb69c6dad77b1739472");
inline constexpr Nodus::GuidEx F12LevelId = FixedGuid("bb66def270fcd13c13541bb3af36b8af");
inline constexpr Nodus::GuidEx F13LevelId = FixedGuid("0a7872b341021e728ff6f8b5bbc4b861");
inline constexpr Nodus::GuidEx F14LevelId = FixedGuid("86dcb16e87e7e33421a0c6a2c8fda509");
inline constexpr Nodus::GuidEx F15LevelId = FixedGuid("ee52bb92b029e0f698c00f875c00a180");
inline constexpr Nodus::GuidEx F16LevelId = FixedGuid("3e860b62b22946262f14748b8a50fac6");
// Equal to the number of CodeChip constants above, 0 to 4. Nothing checks this at compile time, so
// a change to one has to be weighed against the other.
inline constexpr std::int32_t CodeLength = 5;
} // namespace Part3::CodeDoor

namespace Part3::Flooding {
// Listed as "P-Flooding.Intro"; the status and repair rows of this group carry no marker.
inline constexpr Nodus::GuidEx Intro = FixedGuid("4575e06a7e705bb03cda87aa3179f0ec");
// The counterpart of ReducerDefinitionId: the id of a definition, which has no row.
inline constexpr Nodus::GuidEx PumpDefinitionId = FixedGuid("cb50a7e85ddb0c4ea27423e716ea1739");
// A RepairState like ReducerStatus. It is absent from QuestsRelatedToCurrency because a state is
// not an amount of loot.
inline constexpr Nodus::GuidEx PumpStatus = FixedGuid("44f966ed42ec3e3e79aa4965b8e1f695");
// The second of the two keys in QuestsRelatedToCurrency, and like ReducerRepair an Int.
inline constexpr Nodus::GuidEx PumpRepair = FixedGuid("80e8ef8073da0ad4385cbb585373344b");
} // namespace Part3::Flooding

namespace Part3::ComputingNode {
// Listed as "S-ComputingNode.Intro". The three keys of this group make up the last three rows of
// AvailableQuests.
inline constexpr Nodus::GuidEx Intro = FixedGuid("6be6efbe978c10fd0dfd7a7e85fc5833");
inline constexpr Nodus::GuidEx TheEnd = FixedGuid("c0c2583d73217a7ce101699711af9c23");
inline constexpr Nodus::GuidEx ComicsViewed = FixedGuid("454eae409418a22b2cf3f35288b64f99");
} // namespace Part3::ComputingNode

namespace Achievements {
// The achievement list is a table written by hand, so a constant added to this group stays out of
// AvailableAchievements until it gets a row there.
inline constexpr Nodus::GuidEx Waking = FixedGuid("b827b45c35742d5bf2a55ecf4c37fb69");
inline constexpr Nodus::GuidEx FirstSteps = FixedGuid("07e1a1f8b8150b8dede7772f9cd56487");
inline constexpr Nodus::GuidEx Crest = FixedGuid("7ce9a6c8900477f3a5ce364bdf69e68a");
inline constexpr Nodus::GuidEx Mechanic = FixedGuid("5bbff58bfef4263cf2fd6bd41e722ead");
inline constexpr Nodus::GuidEx Electrician = FixedGuid("7a7a4f6f77298969f346de984d489eb9");
inline constexpr Nodus::GuidEx Hopelessness = FixedGuid("0c51d21439205e3045a0e899b2d9a089");
inline constexpr Nodus::GuidEx ArmedAndDangerous = FixedGuid("0201edf42a550704cda625e5b2ad3f2b");
inline constexpr Nodus::GuidEx Renegade = FixedGuid("b1a3e6144b7215cec59a1625c18d1ce7");
inline constexpr Nodus::GuidEx Samurai = FixedGuid("27fcf49bb588f52c40080968e820bbf6");
// One of the five achievement keys that hold a number; the others are Stoic, Gourmet, Enigma and
// GoldRush. Reading one of them as a flag would lose the count.
inline constexpr Nodus::GuidEx NumberOfDeaths = FixedGuid("fb70347447d8d953560cef7bf730f253");
inline constexpr Nodus::GuidEx Stoic = FixedGuid("c0b35fc82aa1862f8971c15e203bab1c");
inline constexpr Nodus::GuidEx Gourmet = FixedGuid("4650b0a5442cf0fb5bce1aa3d7721896");
inline constexpr Nodus::GuidEx Enigma = FixedGuid("62010e859fabc7721fb28c7e96692db8");
inline constexpr Nodus::GuidEx Immortal = FixedGuid("ebd2135f24053cfa28cb377df081a309");
inline constexpr Nodus::GuidEx UsedSaves = FixedGuid("7aa858b2d08592074a255bd5a0f67aed");
inline constexpr Nodus::GuidEx Master = FixedGuid("ad988505032405f7dff2f50bf6a4bb7c");
inline constexpr Nodus::GuidEx OneHundredYearsOld = FixedGuid("43ec8fb8ea40da026b8d214e0ba98a70");
inline constexpr Nodus::GuidEx Brutus = FixedGuid("b391b07a3e501f823f6bac1b9a673324");
inline constexpr Nodus::GuidEx Angler = FixedGuid("d76d4a75e1763eece467ea477d225ea3");
inline constexpr Nodus::GuidEx FakeGold = FixedGuid("525bfeecd96f52c149373260485c8e69");
inline constexpr Nodus::GuidEx Grandmaster = FixedGuid("57dd060829fb598d62b392d0621de149");
inline constexpr Nodus::GuidEx ThunderRod = FixedGuid("147f53f5784098547f5c9b20f6e3679a");
inline constexpr Nodus::GuidEx FastFoot = FixedGuid("4a2839b2c8bdc35657a834975df77d20");
inline constexpr Nodus::GuidEx XRayVision = FixedGuid("135c897dc90f0662b18e8272b2dc76eb");
inline constexpr Nodus::GuidEx AbsolutePrecision = FixedGuid("a4720de56092182aa3ab62daa7c56095");
inline constexpr Nodus::GuidEx Walker = FixedGuid("ecacf46d2286b7c021743b3ed9949300");
inline constexpr Nodus::GuidEx Mnemonic = FixedGuid("9d1de409d36d3d966586b3626e1b88af");
inline constexpr Nodus::GuidEx Munchkin = FixedGuid("7288887c45d231da09a5abc4c8a34578");
inline constexpr Nodus::GuidEx SolomonsKey = FixedGuid("ebec7ca0505afee437cfd06b61841f36");
inline constexpr Nodus::GuidEx MountainKing = FixedGuid("5d9bedc574038bf50490aed87671466f");
inline constexpr Nodus::GuidEx Odd = FixedGuid("57d5f6af0f44ac6338306806081c6c7d");
inline constexpr Nodus::GuidEx LazyRise = FixedGuid("1ef2b93681fe0ac801e78557398351ad");
inline constexpr Nodus::GuidEx MasterOfKey = FixedGuid("8447a66acda63948f59e4598c75a96b1");
inline constexpr Nodus::GuidEx MasterOfLore = FixedGuid("56773f9d3d727dcecf5f23535fa86d68");
inline constexpr Nodus::GuidEx GoldRush = FixedGuid("943830a008b8cef2a7a6ae8713226e17");
inline constexpr Nodus::GuidEx Flash = FixedGuid("49c0b110ce8d6e09f32ad110291b9034");
// Its absence from the table is why AvailableAchievements has 55 rows for the 56 keys of this
// group.
inline constexpr Nodus::GuidEx Absolute = FixedGuid("b19c820722e24c61f71662c2ecc62d84");
// From here on there is one Bool per kind of killer. A flag cannot count, so a second death of the
// same kind leaves it as it was.
inline constexpr Nodus::GuidEx KilledAcid = FixedGuid("b74a5c4d4b8cd60da24ff78c63aa44f1");
inline constexpr Nodus::GuidEx KilledArmature = FixedGuid("9fb94efa990277910474be1f9fc9e8f0");
inline constexpr Nodus::GuidEx KilledTrap = FixedGuid("4642bf466915db683893a3a8e26f6994");
inline constexpr Nodus::GuidEx KilledBurner = FixedGuid("1cf3e57bd57ae4008fc8f4290b9b96fb");
inline constexpr Nodus::GuidEx KilledChopper = FixedGuid("86be5def1129ca704b7d6e0e57ddb9bb");
inline constexpr Nodus::GuidEx KilledRadiationSubstance = FixedGuid("c5947ec80eb63b34205a8e842426adc4");
inline constexpr Nodus::GuidEx KilledSpikes = FixedGuid("639468739ae8df94f298e019ac88d434");
inline constexpr Nodus::GuidEx KilledTesla = FixedGuid("1d525c7dde2192d352adb2a7d5482262");
inline constexpr Nodus::GuidEx KilledBallLighting = FixedGuid("3e7c5bf29c19291ba9a18bb403f4aad2");
inline constexpr Nodus::GuidEx KilledCable = FixedGuid("1b63b63aaf0719b1a73ac2013120e6ff");
inline constexpr Nodus::GuidEx KilledCleaner = FixedGuid("e29a35c701ab0cd022cbf4dc52eb0238");
inline constexpr Nodus::GuidEx KilledCoil = FixedGuid("92eb27154a75f7b02dd5305d06cb3135");
inline constexpr Nodus::GuidEx KilledCopter = FixedGuid("7d08ed7547017fc45c9fab009c2eb304");
inline constexpr Nodus::GuidEx KilledCrusher = FixedGuid("91d9807410e9ed3042d95e6220bed911");
inline constexpr Nodus::GuidEx KilledGauss = FixedGuid("98fe0f92d3ad3fdce8a05952923c2a42");
inline constexpr Nodus::GuidEx KilledMagnet = FixedGuid("7cc65fa459f72db86831de2a16c33b64");
inline constexpr Nodus::GuidEx KilledPlasmaGun = FixedGuid("3838386f0843f8476f22cb9da6ef970d");
inline constexpr Nodus::GuidEx KilledPress = FixedGuid("86cc5d83bbeb634d61ed2639b5f772e3");
inline constexpr Nodus::GuidEx KilledGarbageBriquette = FixedGuid("049c137319e9bd73189a5399cfa8cff9");
// Stoic has an Int row, so a count that is measured against this number can be kept under the key
// itself. The same holds for Enigma and EnigmaValue.
inline constexpr std::int32_t StoicValue = 100;
inline constexpr std::int32_t EnigmaValue = 100;
// Immortal has a Bool row, so its key is declared to hold a flag and not a count up to 1000.
// Master and MasterValue are in the same position.
inline constexpr std::int32_t ImmortalValue = 1000;
inline constexpr std::int32_t MasterValue = 100;
// Has to equal the number of Killed keys above, from KilledAcid to KilledGarbageBriquette, which
// are 19. It is a separate literal, so a new Killed key means raising it by hand.
inline constexpr std::int32_t NumberOfKillTypes = 19;
} // namespace Achievements

// The int variables that hold loot spent on repairs.
const std::vector<Nodus::GuidEx>& QuestsRelatedToCurrency();
// The variables the developer quest panel edits and the hero's inventory mirrors, in display order.
const std::vector<ProgressRegistryEntry>& AvailableLoot();
// Six rows: five flags and Critique, which is a state. One of them reaches a loot variable through
// its second name.
const std::vector<ProgressRegistryEntry>& AvailableEvents();
// The longest fixed list, with 66 rows. Most are flags, so a reader must look at Type before
// treating a value as a Bool.
const std::vector<ProgressRegistryEntry>& AvailableQuests();
// Every achievement key but Absolute, which is only raised and never stored.
const std::vector<ProgressRegistryEntry>& AvailableAchievements();

// Lists made from the loaded catalogues on first request and kept until rebuilt; a list handed out stays
// as it was when a rebuild replaces the cache.
using RegistryList = std::shared_ptr<const std::vector<ProgressRegistryEntry>>;
// The story card catalogue's cards, in its order.
RegistryList GetStories();
// Builds the list again whether or not one is cached, stores it for later GetStories calls and
// returns it. Needed after the catalogue has changed, since GetStories does not notice that by
// itself.
RegistryList UpdateStories();
// The code card catalogue's cards, in its order.
RegistryList GetCodes();
// Works like UpdateStories, but the code card catalogue may be absent; the result is then an empty
// list, not a null pointer.
RegistryList UpdateCodeChips();
// The secrets of every included playable level, named "<scene name>.Secret<index>".
RegistryList GetSecrets();
// Needed after a change in which levels are playable as well as after a change of the level
// catalogue, because both decide which rows exist. The result is never null, and it is empty when
// no level qualifies.
RegistryList UpdateSecrets();
// For tests: forgets the three lists.
void ResetCachedLists();

} // namespace Assets::Scripts::Core::CMDefines::Progress
