# AddressSanitizer + UndefinedBehaviorSanitizer for the whole build; any report fails the run.
if(RW_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -O1 -g)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Fuzzing builds instrument the whole project so libFuzzer sees coverage of the readers. They
# keep the asserts and check every index into a standard container, so that an index past a
# fixed table inside a record (a room's grid or lists, the document's rooms), which
# AddressSanitizer cannot see, stops the run as well. Undefined behaviour stops it too, so that
# it leaves an input to reproduce instead of a line in a long log.
if(RW_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer -g -UNDEBUG -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined)
endif()
