/*
 * Declares the single scratchpad command, AddScratchpadLine, whose text argument takes all
 * remaining words and whose run appends that text to the note through the store.
 */
#include "features/scratchpad/ScratchpadCommands.h"

#include "features/scratchpad/ScratchpadStore.h"

#include <QCoreApplication>

namespace vantrel {

QList<FeatureCommand> scratchpadCommands(ScratchpadStore* store)
{
    FeatureCommand add;
    add.name = QStringLiteral("AddScratchpadLine");
    add.summary = QCoreApplication::translate("ScratchpadCommands", "Add a line to the scratchpad");
    add.words = {QStringLiteral("scratchpad"), QStringLiteral("add")};
    add.arguments = {CommandArgument::text(QStringLiteral("text")).takingTheRest()};
    add.errors = {CommandReply::Error::Failed};
    // Answers with whatever appendLine returns.
    add.run = [store](const QVariantList& args) { return store->appendLine(args.value(0).toString()); };
    return {add};
}

} // namespace vantrel
