-- The workout store: tables, the stored query qryInt and the views
-- vwWorkOuts and vwHistory. Dates are ISO text YYYY-MM-DD; "empty" is NULL.
PRAGMA foreign_keys = OFF;

CREATE TABLE MyWorkOuts (
  ID          INTEGER PRIMARY KEY AUTOINCREMENT,
  WorkOutDate DATE NOT NULL,
  Wtype       INTEGER NOT NULL CHECK (Wtype BETWEEN 1 AND 4),
  Complete    BOOLEAN NOT NULL DEFAULT 0,
  Intensity   INTEGER,
  EID         INTEGER CHECK (EID BETWEEN 1 AND 4),
  Updated     DATE
);
CREATE INDEX MyWorkOuts_WorkOutDate ON MyWorkOuts (WorkOutDate);

CREATE TABLE Workouts (
  ID          INTEGER PRIMARY KEY AUTOINCREMENT,
  Description VARCHAR(50) NOT NULL,
  Reps        INTEGER,
  Weight      INTEGER,
  Time        INTEGER,
  Code        VARCHAR(50),
  ABGroup     VARCHAR(2) CHECK (ABGroup IN ('A', 'B')),
  MuscleGroup INTEGER CHECK (MuscleGroup BETWEEN 1 AND 4),
  Option      VARCHAR(1) CHECK (Option IN ('B', 'W', 'F')),
  Total1      INTEGER NOT NULL DEFAULT 0,
  Total2      INTEGER NOT NULL DEFAULT 0,
  LastUsed    DATE,
  LastChanged DATE,
  WeightCalc  DATE,
  -- A name recurs across goals (each goal keeps its own reps and weight),
  -- but appears at most once per goal letter.
  UNIQUE (Option, Description)
);
CREATE INDEX Workouts_Slot ON Workouts (Option, ABGroup, MuscleGroup, LastUsed);
CREATE INDEX Workouts_Description ON Workouts (Description);

CREATE TABLE WorkoutHistory (
  HistoryID  INTEGER PRIMARY KEY AUTOINCREMENT,
  WorkoutID  INTEGER NOT NULL,
  Weight     INTEGER,
  ExerciseID INTEGER NOT NULL
);
CREATE INDEX WorkoutHistory_WorkoutID ON WorkoutHistory (WorkoutID);

CREATE TABLE Totals (
  WorkOutID        INTEGER PRIMARY KEY,
  RunningTot       INTEGER NOT NULL DEFAULT 0,
  ConsTot          INTEGER NOT NULL DEFAULT 0,
  CurrentIntensity INTEGER
);

CREATE TABLE Intensity (
  ID           INTEGER PRIMARY KEY,
  WTYPE        INTEGER NOT NULL,
  IntensityLvl INTEGER NOT NULL CHECK (IntensityLvl BETWEEN 1 AND 3),
  GroupA       INTEGER NOT NULL,
  GroupB       INTEGER NOT NULL,
  Name         VARCHAR(50) NOT NULL,
  UNIQUE (WTYPE, IntensityLvl)
);

CREATE TABLE NOtes (
  NoteID INTEGER PRIMARY KEY AUTOINCREMENT,
  WID    INTEGER NOT NULL,
  Notes  TEXT
);
CREATE INDEX NOtes_WID ON NOtes (WID);

CREATE TABLE CalCounter (
  ItemID    INTEGER PRIMARY KEY AUTOINCREMENT,
  Itemdate  DATE NOT NULL,
  Item_Desc TEXT,
  Item_Code NUMERIC,
  Calories  DOUBLE,
  Type      TEXT,
  Grams     DOUBLE
);
CREATE INDEX CalCounter_DayMealCalories ON CalCounter (Itemdate, Type, Calories);

CREATE TABLE NFDB (
  NDB_No      VARCHAR(255) PRIMARY KEY,
  Shrt_Desc   VARCHAR(255),
  Water       DOUBLE, Energ_Kcal DOUBLE, Protein DOUBLE, Lipd_Tot DOUBLE, Ash DOUBLE,
  Carbohydrt  DOUBLE, Fiber_TD DOUBLE, Sugar_Tot DOUBLE, Calcium DOUBLE, Iron DOUBLE,
  Magnesium   DOUBLE, Phosphorus DOUBLE, Potassium DOUBLE, Sodium DOUBLE, Zinc DOUBLE,
  Copper      DOUBLE, Manganese DOUBLE, Selenium DOUBLE, Vit_C DOUBLE, Thiamin DOUBLE,
  Riboflavin  DOUBLE, Niacin DOUBLE, Panto_acid DOUBLE, Vit_B6 DOUBLE, Folate_Tot DOUBLE,
  Folic_acid  DOUBLE, Food_Folate DOUBLE, Folate_DFE DOUBLE, Vit_B12 DOUBLE, Vit_A_IU DOUBLE,
  Vit_A_RAE   DOUBLE, Retinol DOUBLE, Vit_E DOUBLE, Vit_K DOUBLE, Alpha_Carot DOUBLE,
  Beta_Carot  DOUBLE, Beta_Crypt DOUBLE, Lycopene DOUBLE, "Lut+Zea" DOUBLE, FA_Sat DOUBLE,
  FA_Mono     DOUBLE, FA_Poly DOUBLE, Cholestrl DOUBLE,
  GmWt_1      DOUBLE, GmWt_Desc1 VARCHAR(255), GmWt_2 DOUBLE, GmWt_Desc2 VARCHAR(255),
  Refuse_Pct  DOUBLE
);
-- The food search matches a substring anywhere in the description, which no
-- b-tree index can serve; the case-folded index keeps ordered listings cheap.
CREATE INDEX NFDB_Shrt_Desc ON NFDB (Shrt_Desc COLLATE NOCASE);
-- Diary rows name their food by the number Item_Code holds.
CREATE INDEX NFDB_Code ON NFDB (CAST(NDB_No AS INTEGER));

-- The user's own foods, per 100 g. A food's diary number is -FoodID, so the
-- key is never reused; a deleted food is only hidden, its diary rows keep it.
CREATE TABLE UserFoods (
  FoodID        INTEGER PRIMARY KEY AUTOINCREMENT,
  Name          TEXT NOT NULL,
  Energ_Kcal    DOUBLE NOT NULL,
  Protein       DOUBLE NOT NULL,
  Lipd_Tot      DOUBLE NOT NULL,
  Carbohydrt    DOUBLE NOT NULL,
  Fiber_TD      DOUBLE NOT NULL,
  Sugar_Tot     DOUBLE NOT NULL,
  Serving_Desc  TEXT,
  Serving_Grams DOUBLE,
  Hidden        INTEGER NOT NULL DEFAULT 0
);

-- Every food by its diary number: the user's own first, then the shipped table.
CREATE VIEW FoodList AS
SELECT -FoodID AS Code, CAST(-FoodID AS TEXT) AS NDB_No, Name AS Shrt_Desc, Energ_Kcal, Protein, Lipd_Tot, Carbohydrt, Fiber_TD, Sugar_Tot,
       NULL AS FA_Sat, NULL AS FA_Mono, NULL AS FA_Poly, NULL AS Cholestrl,
       Serving_Grams AS GmWt_1, Serving_Desc AS GmWt_Desc1, NULL AS GmWt_2, NULL AS GmWt_Desc2, 1 AS Own, Hidden
FROM UserFoods
UNION ALL
SELECT CAST(NDB_No AS INTEGER), NDB_No, Shrt_Desc, Energ_Kcal, Protein, Lipd_Tot, Carbohydrt, Fiber_TD, Sugar_Tot,
       FA_Sat, FA_Mono, FA_Poly, Cholestrl, GmWt_1, GmWt_Desc1, GmWt_2, GmWt_Desc2, 0, 0
FROM NFDB;

-- One body weight a day, the latest kept: pounds and inches as the BMI page
-- computed with them (kilograms and centimetres converted exactly).
CREATE TABLE BodyWeight (
  WeighDate DATE PRIMARY KEY,
  Pounds    DOUBLE NOT NULL CHECK (Pounds BETWEEN 50 AND 1000),
  Inches    DOUBLE NOT NULL CHECK (Inches > 0)
);

-- Workouts read from another tracker's export (File > Import Workouts...),
-- one row per set, kept apart from the planner's own tables. SessionStart is
-- local time 'YYYY-MM-DD HH:MM:SS' (00:00:00 where the file gives only the
-- day); Weight is in Unit as the file had it; Meters and Seconds are the set's
-- distance and duration. Exercise is the catalogue Description the name was
-- mapped onto, NULL when unmapped. Position is the row's place among its
-- session's sets (from 1), which tells identical sets apart when re-reading
-- the same file adds nothing.
CREATE TABLE ImportRuns (
  RunID      INTEGER PRIMARY KEY AUTOINCREMENT,
  Format     TEXT NOT NULL,
  FileName   TEXT NOT NULL,
  ImportedAt TEXT NOT NULL
);

CREATE TABLE ImportedSets (
  SetID          INTEGER PRIMARY KEY AUTOINCREMENT,
  RunID          INTEGER NOT NULL,
  Format         TEXT NOT NULL,
  SessionStart   TEXT NOT NULL,
  SessionName    TEXT,
  SessionSeconds INTEGER,
  SessionNotes   TEXT,
  Position       INTEGER NOT NULL,
  SourceName     TEXT NOT NULL,
  Exercise       VARCHAR(50),
  SetNumber      INTEGER,
  Kind           TEXT NOT NULL CHECK (Kind IN ('normal', 'warmup', 'failure', 'drop')),
  Assisted       BOOLEAN NOT NULL DEFAULT 0,
  Weight         DOUBLE,
  Unit           TEXT NOT NULL CHECK (Unit IN ('lb', 'kg')),
  Reps           INTEGER,
  RPE            DOUBLE,
  Meters         DOUBLE,
  Seconds        INTEGER,
  Notes          TEXT
);
CREATE UNIQUE INDEX ImportedSets_Once ON ImportedSets (Format, SessionStart, SourceName, IFNULL(SetNumber, -1), Position);
CREATE INDEX ImportedSets_Run ON ImportedSets (RunID);
CREATE INDEX ImportedSets_Exercise ON ImportedSets (Exercise, SessionStart);

-- The catalogue exercise a name from an imported file stands for, as the
-- user chose it; a NULL Exercise keeps the name unmapped.
CREATE TABLE ExerciseMappings (
  SourceName TEXT PRIMARY KEY,
  Exercise   VARCHAR(50)
);

-- The imported sets the weight chart and the records count: weighted
-- repetitions, warm-ups and assisted sets left out, weights in pounds.
CREATE VIEW ImportedWorkingSets AS
SELECT SetID, RunID, SessionStart, Exercise, SourceName, SetNumber, Reps,
       CASE Unit WHEN 'kg' THEN Weight / 0.45359237 ELSE Weight END AS Pounds
FROM ImportedSets
WHERE Kind <> 'warmup' AND NOT Assisted AND Weight > 0 AND Reps > 0;

-- For each goal type, the intensity row in force. Custom days (type 4) have
-- no intensity row of their own and so no row here.
CREATE VIEW qryInt AS
SELECT Totals.WorkOutID AS WorkoutID,
       Intensity.IntensityLvl AS IntensityLvl,
       Intensity.GroupA AS GroupA,
       Intensity.GroupB AS GroupB
FROM Totals
JOIN Intensity ON Intensity.ID = Totals.CurrentIntensity AND Intensity.WTYPE = Totals.WorkOutID;

CREATE VIEW vwWorkOuts AS
SELECT MyWorkOuts.ID AS ID,
       MyWorkOuts.WorkOutDate AS WorkOutDate,
       MyWorkOuts.Intensity AS Intensity,
       MyWorkOuts.Complete AS Complete,
       MyWorkOuts.EID AS EID,
       MyWorkOuts.Updated AS Updated,
       MyWorkOuts.Wtype AS Wtype,
       CAST(CASE MyWorkOuts.Wtype
              WHEN 1 THEN 'Body Building'
              WHEN 2 THEN 'Weight Loss'
              WHEN 3 THEN 'Fitness'
              ELSE 'Custom Workout' END AS VARCHAR(50)) AS Description,
       CAST(CASE WHEN MyWorkOuts.Wtype = 4 THEN 'Custom' ELSE Intensity.Name END AS VARCHAR(50)) AS Type,
       CAST(NULL AS INTEGER) AS Reps,
       CAST(CASE MyWorkOuts.EID
              WHEN 1 THEN 'Chest and Triceps'
              WHEN 2 THEN 'Back, Biceps and Forearms'
              WHEN 3 THEN 'Legs and Abs'
              WHEN 4 THEN 'Shoulders and Abs' END AS VARCHAR(255)) AS MuscleGroup
FROM MyWorkOuts
LEFT JOIN Intensity ON Intensity.ID = MyWorkOuts.Intensity
ORDER BY MyWorkOuts.ID;

-- One row per exercise of a day, in the order the rows were added.
CREATE VIEW vwHistory AS
SELECT MyWorkOuts.ID AS "MyWorkOuts.ID",
       Workouts.ID AS "WorkOuts.ID",
       MyWorkOuts.WorkOutDate AS WorkOutDate,
       Workouts.Description AS Description,
       CASE WHEN MyWorkOuts.Wtype = 4 THEN 'Custom' ELSE Intensity.Name END AS Type,
       Workouts.Reps AS Reps,
       WorkoutHistory.Weight AS Weight,
       Workouts.Time AS Time
FROM WorkoutHistory
JOIN MyWorkOuts ON MyWorkOuts.ID = WorkoutHistory.WorkoutID
JOIN Workouts ON Workouts.ID = WorkoutHistory.ExerciseID
LEFT JOIN Intensity ON Intensity.ID = MyWorkOuts.Intensity
ORDER BY MyWorkOuts.ID, WorkoutHistory.HistoryID;

-- The layout number of this schema (see src/store/StoreVersion.h): raise it
-- with every change above, and add the step that upgrades older stores.
PRAGMA user_version = 5;
