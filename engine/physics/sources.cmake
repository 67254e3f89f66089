target_sources(engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Physics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsBodies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PhysicsJoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BodyValidation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BodyDef.cpp
)
