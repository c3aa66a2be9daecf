// An export profile (".EXC") as the export dialog loads it: read over the
// book fields, written again and read back.
// Reaches: TExportProfile
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"

#include "core/TConfiguration.h"
#include "exchange/TExportList.h"
#include "exchange/TExportProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    const QString path = folder + QStringLiteral("/Profil.EXC");
    TFuzzEnvironment::writeFile(path, data, size);
    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    TConfiguration config(folder);
    const TExportList list(TExportKind::Books, config, config.Database);

    TExportSettings settings;
    if (!LoadExportProfile(path, list.fieldNames(), settings, &ui))
        return 0;
    settings.separatorText();
    const QString copy = folder + QStringLiteral("/Copie.EXC");
    if (SaveExportProfile(copy, settings, &ui)) {
        TExportSettings back;
        LoadExportProfile(copy, list.fieldNames(), back, nullptr);
    }
    return 0;
}
