<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcer</name>
    <message>
        <source>%1: %2</source>
        <extracomment>The status bar&apos;s name for screen readers: its own, then the message it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bmi</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than 1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underweight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desirable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health Risks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extremely Obese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 has more than %2 fields.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BmiChartGrid</name>
    <message>
        <source>BMI chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BmiChartModel</name>
    <message>
        <source>BMI &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (inches)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEIGHT IN POUNDS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BmiPage</name>
    <message>
        <source>centimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Today&apos;s Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s weight, %1 %2, was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate BMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>According to the Panel on Energy, Obesity, and Body Weight Standards as published in American Journal of Clinical Nutrition, your category is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid weight!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a valid height!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BodyWeight</name>
    <message>
        <source>A body weight is kept only from 50 to 1,000 lb (22.7 to 453.6 kg).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a valid height!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BodyWeightChart</name>
    <message>
        <source>Body weight chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Weight and BMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BodyWeightWindow</name>
    <message>
        <source>Body Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No weight saved yet: &quot;Save as Today&apos;s Weight&quot; on the Body Mass Index tab keeps one a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the chosen weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the weight saved on %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarMonthModel</name>
    <message>
        <source>no workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reviewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, custom workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imported workout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in My Workouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest streak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest streak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✔ done    ✘ not done    ? not reviewed    C custom    I imported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalorieChart</name>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories of the last 31 diary days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalorieCounterPage</name>
    <message>
        <source>Protein (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fibre (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calorie goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The foods eaten in the last 14 days, the most frequent first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Food...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No food was eaten in the last 14 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your foods? The diary keeps what you ate of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Name Of Food Eaten Here... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL CALORIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info / 100g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portion (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diary day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remember to save after modifying an entry...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records were found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot delete an empty list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 calories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalorieHistoryModel</name>
    <message>
        <source>PROTEIN (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAT (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CARBOHYDRATE (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, over the goal of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, incomplete: a food has no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BREAKFAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUNCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DINNER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNACKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL CALORIES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalorieHistoryPage</name>
    <message>
        <source>Calorie history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChosenFile</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a named pipe, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>The record that begins on line %1 has a quote that is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record that begins on line %1 has text after a closing quote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record that begins on line %1 has a quote inside a field that does not begin with one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record that begins on line %1 is far longer than a record can be: a quote may never be closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyGoals</name>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calorie goal (kcal) is needed for goals as shares of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shares add up to %1 %, not 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calorie goal (kcal)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyReport</name>
    <message>
        <source>3 Sets of %1 reps each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 - Custom workout from %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Workout from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Page 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaysListPrinting</name>
    <message>
        <source>Workout Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitness Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed Yesterday&apos;s Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Workouts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnteredValue</name>
    <message>
        <source>above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a number %2 up to %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>Flat Bench Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incline Bench Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline Bench Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dumbell Flat Bench Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dumbell Incline Bench Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dumbell Flat Bench Flys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricep Cable Push Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricep Kickback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tricep Behind The Back Curls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Lat Pull Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind The Back Lat Pulldown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seated Cable Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T Bar Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing Curl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Dumbbell Curl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Curls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forearm Reverse Curls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forearm Wrist Flexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Squat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Leg Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Leg Extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Leg Curls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Hip Adduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Calf Raises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Seated Calf Raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Crunches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leg Raises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Shoulder Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Dumbell Raises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Dumbell Raises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barbell Upright Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dumbbell Shoulder Shrugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dumbell Upright Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Crunches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Dumbell Bends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanging Leg Raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Dips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Minute Treadmill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eliptical Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25 Minute Treadmill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stair Stepper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing Forearm Reverse Curls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 Minute Treadmill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 Minute Treadmill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExerciseChanges</name>
    <message>
        <source>Exercise %1 is not in the catalogue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>the system gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BrawnQuest cannot make its lock file %1 in the data folder (%2), so it cannot keep a second copy of BrawnQuest from using the same workouts.

BrawnQuest starts anyway: until the lock file can be made, run only one copy of BrawnQuest with this folder.

Data folder: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BrawnQuest is already running with this data folder.

Switch to the BrawnQuest window that is open, or close it and start BrawnQuest again.

Data folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoodGrid</name>
    <message>
        <source>Foods found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoodSearch</name>
    <message>
        <source>%1 (my food)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FoodWindow</name>
    <message>
        <source>Edit Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serving (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 slice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serving (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per 100 g</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Generation</name>
    <message>
        <source>Did not find exercises for today!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal was successfully changed from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Goal</name>
    <message>
        <source>Body Building</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Workout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoalsWindow</name>
    <message>
        <source>Daily Goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calorie goal (kcal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macros in grams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macros as % of the calorie goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate goal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeartRatePage</name>
    <message>
        <source>About the training zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER YOUR CURRENT RHR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND AGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate My Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESTING HEART RATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURRENT HEART RATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age must be greater than 15 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current heart rate: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeartRateZones</name>
    <message>
        <source>&apos;%1&apos; is too large for a heart rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Workout Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitness Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed Yesterday&apos;s Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkOut Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise Performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workout days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises of the selected workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Daily Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Notes for the selected workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported, read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported workouts are read-only: they take no notes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpModule</name>
    <message>
        <source>The answer from %1 was broken off: it is larger than %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpReplyReader</name>
    <message>
        <source>the connection was closed before the whole answer had arrived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not begin with an HTTP status line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a piece of the body is longer than it said</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its length &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the size of a piece of the body, &quot;%1&quot;, is not a number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportedSessions</name>
    <message>
        <source>Warm-up only</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sets</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Imported (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The settings file %1 is %2 MB, far larger than a settings file can be. BrawnQuest does not use it and leaves it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Intensity</name>
    <message>
        <source>Easy Bodybuilding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Bodybuilding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Bodybuilding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy Weight Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Weight Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Weight Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy Fitness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Fitness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Fitness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntensityMenu</name>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise Weights Without a Rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Weights in Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This change will only be reflected on your next workout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InteractiveTab</name>
    <message>
        <source>Interactive (Internet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Exercise Descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health and Fitness Forums</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JpegResource</name>
    <message>
        <source>Resource %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A picture of %1 x %2 pixels is larger than any this program shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for a picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The language changes when BrawnQuest is next started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Meals</name>
    <message>
        <source>Breakfast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dinner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snacks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MuscleGroup</name>
    <message>
        <source>Chest and Triceps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back, Biceps and Forearms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legs and Abs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoulders and Abs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NutrientPanel</name>
    <message>
        <source>Calories (Kcal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lipid Total [fat] (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiber Tot (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sugars Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturated (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monounsat.(g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polyunsat. (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cholesterol (mg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NutritionCommands</name>
    <message>
        <source>Show Macros</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassOffer</name>
    <message>
        <source>The pass picture that was sent cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pass picture that was sent is not a GIF picture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PassPictureCheck</name>
    <message>
        <source>it is %1 × %2 pixels, more than %3 × %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it breaks off before its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a frame of it reaches past %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has more than %1 frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its frames together have more than %1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PersonalRecords</name>
    <message>
        <source>Record: %1 on %2, one-rep max %3 %4 (Epley)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New record: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (imported from %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureTabs</name>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlateLoading</name>
    <message>
        <source>%1 is below the %2 bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2 or %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plates a side: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlateOptions</name>
    <message>
        <source>The bar or plates in options.ini are not usable (a plate must weigh more than 0 and at most 100 lb, a bar at most 1,000 lb): the default bar and plates are used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJobWatch</name>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job could not be printed on %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to %1 (job %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printing system aborted the job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintTab</name>
    <message>
        <source>Your workout is being printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing complete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintTarget</name>
    <message>
        <source>the pages could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer found, and &quot;%1&quot; could not be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer found: saved %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramModule</name>
    <message>
        <source>The charts cannot be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network cannot be used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing can be printed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progression</name>
    <message>
        <source>%1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise %1 is not in the catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 reviewed workouts since the last raise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>raise due: the next workout done raises the weight to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting for a rest of more than %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no further automatic raise: change the weight by hand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtNetworkHttp</name>
    <message>
        <source>Connection timed out: no complete answer within %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol &quot;%1&quot; is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure connections (https) cannot be made on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error transferring %1 - server replied: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 sent the request on to a file on this computer, %2: that is not followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 sent the request on to another server, %2: only addresses on %1 are followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 sent the request on more than %2 times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer from %1 is broken: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-rep max, Epley (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPainting</name>
    <message>
        <source>GYM OWNERS DOUBLE YOUR MEMBERSHIP VISIT %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestTimer</name>
    <message>
        <source>Rest stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest: %1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START REST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP REST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop the rest between sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest over!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time for your next set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoringCopy</name>
    <message>
        <source>it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data folder &quot;%1&quot; is full (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be copied into the data folder &quot;%1&quot; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; beside it cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its journal &quot;%1&quot; belongs to a transaction over several databases, which BrawnQuest never writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetTexts</name>
    <message>
        <source>This program will automatically increase weight for you, but for the 1st day you must input the amount of weight you can comfortably lift for 10 reps. Please change the 1 to this weight amount, you only have to do this once.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenValue</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A value label&apos;s name for screen readers: its caption, then its value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreDefinitions</name>
    <message>
        <source>The program&apos;s own database layout cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 %2 is not the one BrawnQuest defines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has an extra %1 %2, which BrawnQuest never makes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreFileMenu</name>
    <message>
        <source>Export Body Weight (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Body Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BrawnQuest databases (*.mdb);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Up Database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Workouts (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Food Diary (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Up Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database was backed up to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database was restored from &quot;%1&quot;. The replaced database was kept as &quot;%2&quot;.
The program now starts over on the restored database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Workouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Food Diary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreFiles</name>
    <message>
        <source>The backup &quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it keeps a write-ahead log (WAL journal mode), which a BrawnQuest database never does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it was written by a newer version of BrawnQuest (store layout %1; this version knows layouts up to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be brought from store layout %1 to %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be restored: %2.
The current database was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A backup cannot be written over the database in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is the database in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the current database cannot be moved aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be put in place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreShape</name>
    <message>
        <source>%1 is not a BrawnQuest store: it has no %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreVersion</name>
    <message>
        <source>%1 was written by a newer version of BrawnQuest (store layout %2; this version knows layouts up to %3). It has been left unchanged: open it with the newer version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no copy of the old file could be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be upgraded from store layout %2 to %3 and has been left unchanged: %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>The pass picture %1 is not shown: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only: %1 cannot be written, so no new day can start. This is your last workout, of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only: %1 cannot be written, so no new day can start, and it holds no workout yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pass picture %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Train with a partner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print a free 7-day gym pass for your friends and bring them along to a participating gym.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free pass picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print free 7 day pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start today&apos;s workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a problem with your software!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Weight...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Goals...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Food...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity: Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity: Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity: Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell your friends about BrawnQuest!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Workouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print 7 Day Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email A Friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calorie Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calorie History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Key: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is designed to add or subtract weight at the perfect time for maximum 
results.In order to do this properly, you must provide accurate information about your 
past workouts.If you did not complete yesterday&apos;s workout 100%, then please select 
NO, if your workout was completed 100% please select YES.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you complete yesterday&apos;s workout?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YESTERDAY&apos;S WORKOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, yesterday&apos;s workout was completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No, yesterday&apos;s workout was not completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Calculate Your BPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find your pulse at the wrist or at the neck. Click CALCULATE, then count every beat for 15 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a strong source of your pulse and start counting once you have clicked the button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HR CALC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the total now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds counted: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tdm1</name>
    <message>
        <source>Your workouts can be read, but nothing you change can be stored. Give your user write permission on the store and its folder, or copy the folder to one you can write and start BrawnQuest with --data-dir on that copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data module has not been created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store %1 cannot be written (%2).

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store %1 cannot be written: its folder cannot be written (%2).

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store cannot be reopened inside a transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store cannot be closed inside a transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action was not completed and has been undone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmCustom</name>
    <message>
        <source>Custom Workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises to choose from...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercises to choose from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to custom workout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmDis</name>
    <message>
        <source>
&lt;h2&gt;Disclaimer&lt;/h2&gt;
&lt;p&gt;BrawnQuest is a planning aid for physical exercise. It is not medical advice. Before you begin this or any
other exercise program, have a complete medical check-up and ask your physician whether the exercises, weights
and durations the program suggests are suitable for you.&lt;/p&gt;
&lt;p&gt;Do not use this program if you are pregnant or may be pregnant, if you have or have had heart disease, high
blood pressure, chest pain, dizziness or fainting, breathing difficulties, diabetes, a bone, joint, back or muscle
injury or condition that could be made worse by exercise, if you are recovering from an illness or operation, or
if your physician has advised you to limit physical activity. Stop exercising at once and seek medical help if you
feel pain, faintness, shortness of breath or discomfort of any kind.&lt;/p&gt;
&lt;p&gt;Weight training and cardiovascular exercise carry an inherent risk of injury, including injury from lifting
weights that are too heavy, from poor technique and from equipment. Use correct form, warm up before each
workout, use a spotter for free weights and follow the instructions of the equipment&apos;s maker and of the staff of
your gym. You take part in any exercise at your own risk.&lt;/p&gt;
&lt;p&gt;Children and teenagers must not use this program or any exercise equipment without the supervision of a
responsible adult.&lt;/p&gt;
&lt;p&gt;The program and its information are provided &quot;as is&quot;, without warranties of any kind, express or implied,
including but not limited to warranties of accuracy, completeness, merchantability or fitness for a particular
purpose. No warranty is given that the program will meet your requirements or that its results will be achieved.&lt;/p&gt;
&lt;p&gt;The statements made about this program and the products mentioned in it have not been evaluated by the U.S. Food
and Drug Administration. They are not intended to diagnose, treat, cure or prevent any disease.&lt;/p&gt;
&lt;p&gt;By using this program you agree to hold harmless its maker, distributors and their employees and agents from any
claim, loss, injury or damage, direct or indirect, arising from your use of the program or of the exercises and
information it contains.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal Disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the disclaimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a translation: the English text is the one that holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the English Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Translation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmExercise</name>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight must be a number of kilograms from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight must be a whole number of pounds from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exercise picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight in kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reps must be a whole number from 1 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a weight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmPrint</name>
    <message>
        <source>Print result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Free Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your free 7 day gym pass appears here once you have signed up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of the free pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the free pass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmRecords</name>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records yet: a record is an exercise&apos;s heaviest weight on a workout reviewed as done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-rep max estimated by Epley&apos;s formula: weight × (1 + reps ÷ 30), with the exercise&apos;s reps in the catalogue (an imported set&apos;s own). F2 to F6 sort by a column.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmRegWeb</name>
    <message>
        <source>We do not currently have a gym in your zip code on our network, but you can use the Pan-Club free 7 day pass 
<byte value="xd"/>at any gym in your area for a free trial gym membership as most gyms will accept our 7 day passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Gym Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free 7 day gym pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register now and we will find a participating gym near you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure you are connected to the Internet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an email address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a zip code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already registered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmSplash</name>
    <message>
        <source>Welcome to BrawnQuest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to BrawnQuest!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BrawnQuest recommends the exercises, the weights and the repetitions, and remembers each workout. Before your first workout, find out at your gym how much weight you can handle, or use your free 7-day pass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Show Again: off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Show Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Show Again: on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmWeightChart</name>
    <message>
        <source>Weight Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed exercise: no weight to chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No workout with this exercise yet: the chart fills as you train.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfoGoal</name>
    <message>
        <source>CLICK HERE  TO CREATE A CUSTOM WORKOUT!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientifically designed workout routines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an exercise option below:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodaySheet</name>
    <message>
        <source>3 Sets of %1 reps each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Lbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserFoods</name>
    <message>
        <source>Energy (kcal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fibre (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sugars (g)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That food is no longer in the store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name must not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name must not contain &quot;|&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serving needs both its name and its grams, or neither.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serving (g)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebAddresses</name>
    <message>
        <source>FREE SOFTWARE - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A friend has sent you the following link to a revolutionary free workout software. <byte value="xd"/>
<byte value="xd"/>
Click here to download:     <byte value="xd"/>
 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeightChart</name>
    <message>
        <source>Weight chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workouts reviewed as done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutFile</name>
    <message>
        <source>unreadable number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date before 1970</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date in the future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong, Hevy, FitNotes, BrawnQuest&apos;s own workouts CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown set kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is not text (a NUL byte or invalid UTF-8).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its first line matches none of the formats known: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 has %2 fields where the header has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no exercise named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty set (no weight, reps, distance or time)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutSheetGrid</name>
    <message>
        <source>Exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offers and hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplement sale at the on-line shop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s workout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkoutTab</name>
    <message>
        <source>Quick tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANGE GOAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHANGE EXERCISES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoneGrid</name>
    <message>
        <source>AGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maxHR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm Up Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitness Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aerobic Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anaerobic Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart-rate zones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
