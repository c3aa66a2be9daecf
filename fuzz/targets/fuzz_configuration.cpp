// The configuration file ("Tomary.ini", read by TConfiguration over
// TIniFile) as a start finds it in the program folder: read with its
// questions answered, the recent-databases list built from it (each named
// file's header read), and each list of the window takes its layout (GRIDS)
// from it, as the window is built. One input in 32 (TFuzzEnvironment::
// roundTrip) goes on: the lists write their layouts back, the file is
// written at the close and read again. The folders the file names are
// tested for writing without writing into them, so that an input naming a
// folder outside the run's own never makes it write there.
// Reaches: TConfiguration TIniFile TRecentDatabaseList TGridLayoutStore TGridLayoutSettings TGridColumnSets
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"

#include "core/TConfiguration.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "library/TRecentDatabaseList.h"

#include <QFileInfo>

namespace {

bool writableHere(const QString &root, const QString &folder)
{
    const QFileInfo info(folder);
    return folder.startsWith(root) && info.isDir() && info.isWritable();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    TFuzzEnvironment::writeFile(folder + QStringLiteral("/Tomary.ini"), data, size);
    const QString root = QFileInfo(folder).absolutePath();
    const auto test = [root](const QString &path) { return writableHere(root, path); };

    const bool roundTrip = TFuzzEnvironment::roundTrip(data, size);
    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    {
        TConfiguration config(folder);
        config.setWritableFolderTest(test);
        if (config.load(ui) != TConfiguration::LoadResult::Loaded)
            return 0;
        TRecentDatabaseList::fromConfiguration(config);
        for (int k = 0; k <= int(TGridKind::BooksSearch); ++k) {
            const auto kind = TGridKind(k);
            TGrid grid(TGridColumnSets::ObjectName(kind));
            TGridColumnSets::DefineColumns(grid, kind, config);
            TGridColumnSets::ApplyConfiguration(grid, config);
            TGridColumnSets::LoadLayout(grid, kind, config);
            if (roundTrip)
                TGridColumnSets::SaveLayout(grid, config);
        }
        if (!roundTrip)
            return 0;
        config.save(ui);
    }
    TConfiguration again(folder);
    again.setWritableFolderTest(test);
    again.load(ui);
    return 0;
}
