// compile_definition <definition.json> <program name> <output.cpp> <depfile>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include "definition_compiler.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 5) {
        err << "usage: compile_definition <definition.json> <program name> <output.cpp> <depfile>\n";
        return 2;
    }
    const compiler::Compiled result = compiler::compileDefinition(args[1], args[2]);
    if (!result.error.isEmpty()) {
        err << "error: " << result.error << '\n';
        return 1;
    }
    QSaveFile out(args[3]);
    if (!out.open(QIODevice::WriteOnly) || out.write(result.source) != result.source.size() ||
        !out.commit()) {
        err << "error: " << args[3] << ": cannot write the generated source\n";
        return 1;
    }
    QSaveFile dep(args[4]);
    QByteArray rule = QFile::encodeName(args[3]).replace(' ', "\\ ") + ':';
    for (const QString& input : result.inputs)
        rule += " \\\n  " + QFile::encodeName(input).replace(' ', "\\ ");
    rule += '\n';
    if (!dep.open(QIODevice::WriteOnly) || dep.write(rule) != rule.size() || !dep.commit()) {
        err << "error: " << args[4] << ": cannot write the dependency file\n";
        return 1;
    }
    return 0;
}
