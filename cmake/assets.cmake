# The programs in bin/ look for their files in ../assets (authored) and ../generated (copied or synthesised here).
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(COPY /usr/share/fonts/truetype/play/Play-Bold.ttf /usr/share/fonts/truetype/play/Play-Regular.ttf
          /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
     DESTINATION ${GENERATED_DIR}/fonts)
file(COPY /usr/share/iso-flags-svg/country-4x3/ DESTINATION ${GENERATED_DIR}/art/flags)

add_custom_target(assets)
