# Writes OUTPUT, a source that registers the message structs of the headers in ROOT/FOLDER.

file(GLOB headers RELATIVE ${ROOT} ${ROOT}/${FOLDER}/*.h)
foreach(header ${headers})
    string(APPEND includes "#include <JSONStruct/${header}>\n")
    file(READ ${ROOT}/${header} text)
    string(REGEX MATCHALL "\n *(JSON_RECORD|JSON_MESSAGE|CAPABILITY_LEAF)\\([ \n]*[A-Za-z0-9_]+" uses "${text}")
    foreach(use ${uses})
        string(REGEX MATCH "[A-Za-z0-9_]+$" type "${use}")
        string(APPEND rows "    {\"${type}\", \"${FOLDER}\", test::makeMessage<protocol::${type}>},\n")
    endforeach()
endforeach()

file(WRITE ${OUTPUT}
    "#include <MessageRegistry.h>\n${includes}\n[[maybe_unused]] static const bool registered = test::registerMessages({\n${rows}});\n")
