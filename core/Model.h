#pragma once
// The one shared data model of the program. The program creates one Model and
// passes it on; every test makes a fresh one. Member names follow the records'
// own names so that the rules that speak of them read the same in the code.
#include <array>
#include <string>
#include <vector>

#include "Records.h"
#include "Texts.h"
#include "TransferPlan.h"

namespace zt {

inline constexpr std::size_t kCommDataSize = 0x5C00;   // radio 0x0000 to 0x5BFF
inline constexpr std::size_t kEmgCommDataSize = 0x100; // radio 0x7A00 to 0x7AFF
inline constexpr std::size_t kTestCommDataSize = 0x20; // radio 0x7FC0 to 0x7FDF

// Transfer modes (CommMode): what the transfer under way does.
inline constexpr Long kCommModeIdle = 0;
inline constexpr Long kCommModeRead = 1;     // the configuration from the radio
inline constexpr Long kCommModeWrite = 2;    // the configuration to the radio
inline constexpr Long kCommModeIdentify = 3; // the identification area from the radio

// Steps of the exchange (CommStep): the request last sent.
inline constexpr Integer kCommStepIdle = 0;
inline constexpr Integer kCommStepProgram = 1;    // "PROGRAM"
inline constexpr Integer kCommStepIdentify = 2;   // the identify request
inline constexpr Integer kCommStepBlocks = 3;     // the password block or the data blocks
inline constexpr Integer kCommStepRestartEnd = 45; // "END" before starting again from program mode
inline constexpr Integer kCommStepFinalEnd = 69;   // the last "END" of the transfer

// The radio's identification record.
struct RadioInfoRecord {
    Integer Band = 0;
    FixText<16> SerialNo;
    FixText<16> ProductDate;
    FixText<16> MaintainDate;
    FixText<96> MaintainReason;
    std::string Version0;
    std::string ModelText;
    std::string AreaCode;
    FixText<8> ManufactureCode;
    FixText<4> UserCode;
    FixText<16> DealerCode;
    FixText<16> StockDate;
    FixText<16> SellDate;
    FixText<16> Seller;
    std::string RFVersion;
    std::string LCDVersion;
};

struct Model {
    // The live data set.
    RadioDataFile RadioDataAll;
    ChannelListArray ChannelList;

    // The data set as last loaded, saved or read from the radio.
    RadioDataFile RadioDataFileCopy;
    ChannelListArray FileChannelList;

    // Working copies.
    TRadioData RadioDataEdit;
    ChannelRecord ChannelClipboard;
    ChannelRecord EditChannel;
    Integer EditChannelNo = 0;
    Integer FunBtnIndex = 0; // the key the key picker returns to the option editor
    OptionData OptionEdit;
    IndexedArray<CommBookEntry, 0, 127> CommBookEdit;

    // Main window grid edit state: ChRow, ChCol, FmRow, FmCol and two spare.
    std::array<Integer, 6> GridEditState{};
    std::array<Integer, 3> ClipboardFilled{};

    // Radio image buffers.
    std::vector<Byte> CommData = std::vector<Byte>(kCommDataSize, 0);
    std::vector<Byte> EmgCommData = std::vector<Byte>(kEmgCommDataSize, 0);
    std::vector<Byte> TestCommData = std::vector<Byte>(kTestCommDataSize, 0);
    bool WriteOK = false;
    Long CommMode = kCommModeIdle;
    // State of the transfer under way and the frame layer's send state.
    Integer CommStep = kCommStepIdle;
    Long CommAddr = 0;
    Long CommEndAddr = 0;
    Integer LastPercent = 0;
    Integer RecvLength = 0;       // length of the reply the last new frame expects
    Integer SendLength = 0;       // payload length of the last new frame
    std::vector<Byte> SendBuffer; // the last new frame, for resending
    Integer SendCount = 0;        // resends of the current frame
    std::string LogFilePath;      // the traffic log of the transfer, empty when none is open
    TransferPlan Plan; // the blocks the current transfer moves

    // Model and band of the data set.
    std::string RadioModel;
    std::string ModelDisplayName;
    Integer DataBand = 0;
    std::string DataBandText;
    std::string DataBandRxText, DataBandTxText;
    double RxLow = 0, RxHigh = 0, TxLow = 0, TxHigh = 0;
    double FmLow = 0, FmHigh = 0;
    Integer RadioBand = 0;
    std::string RadioBandText;
    std::string RadioVersion;

    // Files.
    std::string DataFileName;
    std::string BookFileName;
    Integer FileIsUntitled = 0;

    // Language.
    Integer LangIndex = 1;
    std::string LangFileName;
    std::string LangFilePath;
    LangFileCache LangCache; // the current language file, parsed once per change

    // mysetup.ini.
    Integer IsFirstRun = 0;
    Integer ComPort = 0;
    Integer Handshaking = 0;
    Integer StopBit = 0;
    Integer FactoryFres = 0;

    // System.
    Integer IsVistaOS = 0;
    Long UserLcid = 0;
    std::string SavedDecimalSep;

    // Setting.ini: FiveToneEnabled, TwoToneEnabled, DtmfEnabled, FeatureFlag4.
    std::array<Integer, 4> FeatureFlags{};
    Integer TemplateEditMode = 0;
    Integer LogEnabled = 0;
    Integer SilentNew = 0;
    Long ReadBlockSize = 0;
    Long WriteBlockSize = 0;

    // The radio password the user entered; kept in memory only.
    std::string PassWord;

    RadioInfoRecord RadioInfo;

    // Factory mode and the calibration values.
    Integer IsFactoryMode = 0;
    Integer IsTestMode = 0;
    std::array<Long, 32> TestData{};
    FixText<128> TestDataIniText;
    std::string TestDataFileName;

    // Built-in texts.
    BuiltinTexts Texts;
    PrintTexts PrintText;

    // Short names of the parts of the live data set.
    TRadioData& RadioData() { return RadioDataAll.RadioData; }
    const TRadioData& RadioData() const { return RadioDataAll.RadioData; }
    Integer& ChannelCount() { return RadioDataAll.ChannelCount; }
    Integer ChannelCount() const { return RadioDataAll.ChannelCount; }
    auto& FmList() { return RadioDataAll.FmList; }
    auto& CommBook() { return RadioDataAll.CommBook; }
    auto& RogerBeep() { return RadioDataAll.RogerBeep; }
    auto& Tone2List() { return RadioDataAll.RadioData.Tone2Data.List; }
    auto& Tone5List() { return RadioDataAll.RadioData.Tone5Data.List; }

    Integer FiveToneEnabled() const { return FeatureFlags[0]; }
    Integer TwoToneEnabled() const { return FeatureFlags[1]; }
    Integer DtmfEnabled() const { return FeatureFlags[2]; }
};

} // namespace zt
