/*
 * Nests a SELECT as many levels deep as DEEP_N asks, runs the one formatting command that DEEP_CMD
 * names over it and prints the sizes before and after; nothing is asserted, so only a crash or a
 * hang shows.
 */
#include "support/HostedEditor.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

TEST(DeepTmp, Beautify) {
    const int n = std::atoi(std::getenv("DEEP_N"));
    const char* command = std::getenv("DEEP_CMD");
    std::string text;
    for (int i = 0; i < n; ++i) text += "SELECT * FROM (\n";
    text += "SELECT 1";
    for (int i = 0; i < n; ++i) text += ") t\n";
    const HostedEditor editor(QV_LANGUAGE_MYSQL, text);
    if (std::string(command) == "beautify") qv_controllerBeautify(editor, 3, false);
    else if (std::string(command) == "minify") qv_controllerMinify(editor, false);
    else qv_controllerAutoIndent(editor);
    std::printf("input %zu output %lld\n", text.size(), (long long)editor.window.send(SCI_GETLENGTH));
}
