/*
 * Declares the sixty functions that fill in a bout, all with one signature: a FighterSetup taken
 * by reference and nothing returned, so a definition delivers its values through the record passed
 * in. That signature is the BoutDefinition function-pointer type, which lets the roster hold them
 * in a table and call one by bout number. The functions are given no bout number themselves, so
 * the table's order alone ties a number to its function.
 */
#pragma once
// The definition of each bout, one function per bout, grouped in files by runs of bouts.
// Use the roster (BoutRoster.h) rather than these directly.

namespace boxing {

// A forward declaration is enough because the functions take only a reference. A file that defines
// one needs the full type from FighterRecords.h, since it writes the members.
struct FighterSetup;

void applyBout01(FighterSetup& s);
void applyBout02(FighterSetup& s);
void applyBout03(FighterSetup& s);
void applyBout04(FighterSetup& s);
void applyBout05(FighterSetup& s);
void applyBout06(FighterSetup& s);
void applyBout07(FighterSetup& s);
void applyBout08(FighterSetup& s);
void applyBout09(FighterSetup& s);
void applyBout10(FighterSetup& s);
void applyBout11(FighterSetup& s);
void applyBout12(FighterSetup& s);
void applyBout13(FighterSetup& s);
void applyBout14(FighterSetup& s);
void applyBout15(FighterSetup& s);
void applyBout16(FighterSetup& s);
void applyBout17(FighterSetup& s);
void applyBout18(FighterSetup& s);
void applyBout19(FighterSetup& s);
void applyBout20(FighterSetup& s);
void applyBout21(FighterSetup& s);
void applyBout22(FighterSetup& s);
void applyBout23(FighterSetup& s);
void applyBout24(FighterSetup& s);
void applyBout25(FighterSetup& s);
void applyBout26(FighterSetup& s);
void applyBout27(FighterSetup& s);
void applyBout28(FighterSetup& s);
void applyBout29(FighterSetup& s);
void applyBout30(FighterSetup& s);
void applyBout31(FighterSetup& s);
void applyBout32(FighterSetup& s);
void applyBout33(FighterSetup& s);
void applyBout34(FighterSetup& s);
void applyBout35(FighterSetup& s);
void applyBout36(FighterSetup& s);
void applyBout37(FighterSetup& s);
void applyBout38(FighterSetup& s);
void applyBout39(FighterSetup& s);
void applyBout40(FighterSetup& s);
void applyBout41(FighterSetup& s);
void applyBout42(FighterSetup& s);
void applyBout43(FighterSetup& s);
void applyBout44(FighterSetup& s);
void applyBout45(FighterSetup& s);
void applyBout46(FighterSetup& s);
void applyBout47(FighterSetup& s);
void applyBout48(FighterSetup& s);
void applyBout49(FighterSetup& s);
void applyBout50(FighterSetup& s);
void applyBout51(FighterSetup& s);
void applyBout52(FighterSetup& s);
void applyBout53(FighterSetup& s);
void applyBout54(FighterSetup& s);
void applyBout55(FighterSetup& s);
void applyBout56(FighterSetup& s);
void applyBout57(FighterSetup& s);
void applyBout58(FighterSetup& s);
void applyBout59(FighterSetup& s);
void applyBout60(FighterSetup& s);

}  // namespace boxing
